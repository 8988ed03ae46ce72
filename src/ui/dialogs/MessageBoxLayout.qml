import QtQuick
import QtQuick.Layouts
import Quillory.UI

MessageBoxScreen {
    id: box
    anchors.fill: parent
    z: Theme.orderMessageBox
    animatingTransform: panel

    Backdrop {}

    DialogPanel {
        id: panel

        DialogTitle { text: box.txtTitle }
        DialogText { text: box.txtMessage }
        RowLayout {
            width: parent.width
            spacing: Theme.gap

            SecondaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: box.btnNo
                text: box.txtNo
                onClicked: box.NoClickEvent()
            }
            PrimaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: box.txtYes
                onClicked: box.YesClickEvent()
            }
        }
    }
}
