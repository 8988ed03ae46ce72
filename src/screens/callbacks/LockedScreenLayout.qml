import QtQuick
import Quillory.UI
import Quillory.Screens

LockedScreen {
    id: locked
    anchors.fill: parent

    Picture {
        anchors.fill: parent
        slot: locked.imgBackground
        placeholder: Theme.page
    }
    Backdrop {}
    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: Theme.gap

        Icon {
            width: parent.width
            name: "lock"
            size: 140
            color: Theme.star
        }
        DialogTitle {
            text: locked.txtHeading
            color: Theme.text
        }
        DialogText {
            text: locked.txtDescription
            color: Theme.textMuted
        }
    }
}
