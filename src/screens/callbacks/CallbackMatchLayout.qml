import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

CallbackContent {
    id: match

    property alias showsText: fixedText.visible
    property alias emblem: emblemPicture.slot

    anchors.fill: parent
    verticalContainer: buttons.vertical
    horizontalContainer: buttons.horizontal

    DialogPanel {
        spacing: Theme.gap

        DialogTitle {
            id: fixedText
            textKey: "ITS_A_MATCH"
            color: Theme.accent
            font.pixelSize: Theme.textTitle
            font.italic: true
        }
        Picture {
            id: emblemPicture
            width: parent.width
            height: 180
            fillMode: SpriteItem.Fit
        }
        CallbackPortrait {
            slot: match.image

            Rectangle {
                x: parent.width * 0.66
                y: x
                width: 104
                height: width
                radius: width / 2
                color: Theme.accent
                border.width: 8
                border.color: Theme.card

                Icon {
                    anchors.centerIn: parent
                    name: "favorite"
                    size: 52
                }
            }
        }
        DialogTitle { text: match.txtTitle }
        CallbackButtons { id: buttons }
    }
}
