import QtQuick
import Quillory.Story
import Quillory.UI

MeThoughtsBubbleView {
    id: me

    readonly property color tint: Theme.thoughtTag

    anchors.fill: parent
    typeWriterEffect: card.line

    BubbleCard {
        id: card
        bubble: me
        radius: 80
        color: Theme.thought
        line.color: Theme.thoughtInk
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
                color: Theme.thought
            }
        }
        PlayerTag {
            view: me
            tint: me.tint
        }
    }
}
