import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

CallbackFullScreen {
    id: page
    anchors.fill: parent
    verticalContainer: buttons.vertical
    horizontalContainer: buttons.horizontal

    PageBackground {}
    Picture {
        anchors.fill: parent
        slot: page.image
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(parent.height, words.height + 420)
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.45; color: Theme.scrim }
            GradientStop { position: 1; color: Theme.page }
        }
    }
    SafeArea {
        ScrollColumn {
            id: words
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(implicitHeight, parent.height - Theme.headerHeight)
            sidePadding: 2 * Theme.margin
            bottomPadding: Theme.margin

            DialogTitle {
                text: page.txtTitle
                color: Theme.text
                font.pixelSize: Theme.textTitle
            }
            DialogText {
                text: page.txtMessage
                color: Theme.text
            }
            CallbackButtons { id: buttons }
        }
        IconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gap
            visible: page.btnClose
            iconName: "close"
            textKey: "CLOSE"
            color: Theme.glass
            onClicked: page.OnCloseClickEvent()
        }
    }
}
