import QtQuick
import Quillory.Story

MeThoughtsBubbleView {
    id: me

    readonly property color tint: "#4F74D9"

    anchors.fill: parent
    typeWriterEffect: card.line

    BubbleCard {
        id: card
        bubble: me
        radius: 80
        color: "#E4ECFF"
        line.color: "#283B78"
        line.font.italic: true
        line.horizontalAlignment: Text.AlignHCenter

        // The little clouds of a thought.
        Repeater {
            model: [Qt.rect(96, -52, 40, 40), Qt.rect(144, -86, 26, 26), Qt.rect(182, -106, 16, 16)]

            Rectangle {
                required property rect modelData

                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: width
                radius: width / 2
                color: "#E4ECFF"
            }
        }
        PlayerTag {
            view: me
            tint: me.tint
        }
    }
}
