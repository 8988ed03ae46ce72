import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

// Only the card takes taps: the screen beneath stays in play.
CallbackContent {
    id: banner

    readonly property alias card: slider

    signal tapped

    anchors.fill: parent

    SafeArea {
        // The anchored position is that of the card's middle, measured from the top edge.
        Item {
            id: slider
            x: Theme.gap
            y: -height / 2
            width: parent.width - 2 * Theme.gap
            height: 168

            Pressable {
                anchors.fill: parent
                text: banner.txtTitle
                onClicked: banner.tapped()

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.card
                    border.width: 2
                    border.color: Theme.cardLine
                }
                Picture {
                    id: picture
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    height: width
                    slot: banner.image
                    radius: Theme.radiusSmall
                    placeholder: Theme.cardInset
                }
                Column {
                    anchors.left: picture.visible ? picture.right : parent.left
                    anchors.right: parent.right
                    anchors.margins: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Label {
                        width: parent.width
                        text: banner.txtTitle
                        color: Theme.ink
                        font.weight: Font.Bold
                        maximumLineCount: 1
                    }
                    Label {
                        width: parent.width
                        text: banner.txtMessage
                        color: Theme.inkMuted
                        font.pixelSize: Theme.textSmall
                        maximumLineCount: 2
                    }
                }
            }
        }
    }
}
