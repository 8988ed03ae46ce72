import QtQuick
import Quillory.Story
import Quillory.UI

MeBubbleView {
    id: me
    anchors.fill: parent
    typeWriterEffect: card.line

    BubbleCard {
        id: card
        bubble: me
        color: Theme.accentWash
        border.width: 5
        border.color: Theme.accent

        PlayerTag {
            view: me
            tint: Theme.accent
        }
    }
}
