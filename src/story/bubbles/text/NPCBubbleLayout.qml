import QtQuick
import Quillory.Story
import Quillory.UI

NPCBubbleView {
    id: view
    anchors.fill: parent
    typeWriterEffect: card.line
    bubbleHeaderImage: Theme.speakerTag

    BubbleCard {
        id: card
        bubble: view
        color: Theme.card

        // The tail points at the speaker.
        Rectangle {
            x: 0.66 * card.width
            y: -height / 2
            width: 48
            height: width
            radius: 6
            rotation: 45
            color: card.color
        }
        NameTag {
            x: Theme.radius
            name: view.txtHeader
            color: view.bubbleHeaderImage
        }
    }
}
