import QtQuick
import Quillory.UI
import Quillory.Screens

CallbackPanelMessageScreen {
    id: panel
    anchors.fill: parent
    animatingTransform: message
    content: message
    buttonRounded: Component { RoundedButtonLayout {} }
    buttonText: Component { TextButtonLayout {} }

    Backdrop {}
    CallbackContent {
        id: message
        anchors.fill: parent
        verticalContainer: buttons.vertical
        horizontalContainer: buttons.horizontal

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: words.y + words.height
            radius: Theme.radiusLarge
            color: Theme.card

            Picture {
                id: picture
                width: parent.width
                height: visible ? 460 : 0
                slot: message.image
                radius: Theme.radiusLarge
                flatBottom: true
                placeholder: Theme.surfaceRaised
            }
            ScrollColumn {
                id: words
                y: picture.height
                width: parent.width
                height: Math.min(implicitHeight, message.height - picture.height - 4 * Theme.margin)
                sidePadding: Theme.radiusLarge
                topPadding: Theme.margin
                bottomPadding: Theme.margin
                spacing: Theme.gapSmall

                DialogTitle {
                    text: message.txtTitle
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    width: parent.width
                    text: panel.txtSubTitle
                    color: Theme.accent
                    font.weight: Font.DemiBold
                    visible: text !== ""
                }
                DialogText {
                    text: message.txtMessage
                    horizontalAlignment: Text.AlignLeft
                    bottomPadding: Theme.gapSmall
                }
                CallbackButtons { id: buttons }
            }
        }
    }
}
