import QtQuick
import Quillory.Story
import Quillory.UI

NarrativeBubbleView {
    id: view
    anchors.fill: parent
    typeWriterEffect: card.line

    BubbleCard {
        id: card
        bubble: view
        radius: Theme.radiusSmall
        topPadding: 50
        color: Qt.alpha(Theme.page, 0.9)
        border.width: 3
        border.color: Qt.alpha(Theme.star, 0.6)
        line.color: Theme.narration
        line.font.family: Theme.storyFont
        line.font.pixelSize: Theme.textLarge + 3
        line.horizontalAlignment: Text.AlignHCenter

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1 - height / 2
            width: 24
            height: width
            rotation: 45
            color: Theme.star
        }
    }
}
