import QtQuick
import Quillory.Story
import Quillory.UI

// The card of a text bubble. It stands in the lower third, grows upwards once it reaches the bottom, and
// scrolls when even the whole stage is too short.
Rectangle {
    id: card

    required property TextBubbleView bubble
    readonly property alias line: typed
    property real topPadding: 56
    readonly property real lowest: parent.height - 2 * Theme.margin - Theme.gapSmall

    x: Theme.margin
    y: Math.min(0.68 * parent.height, lowest - height)
    width: parent.width - 2 * Theme.margin
    height: Math.min(scroll.implicitHeight + topPadding + Theme.margin + 4, lowest - 2.5 * Theme.headerHeight)
    radius: Theme.margin

    Rectangle {
        y: 10
        z: -2
        width: card.width
        height: card.height
        radius: card.radius
        color: "black"
        opacity: card.color.a < 1 ? 0 : 0.28
    }
    ScrollColumn {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: card.topPadding
        anchors.bottomMargin: Theme.margin + 4
        sidePadding: Theme.radiusLarge

        TypewriterText {
            id: typed
            width: parent.width
            onWholeTextChanged: scroll.contentY = 0

            MouseArea {
                anchors.fill: parent
                onClicked: card.bubble.OnPointerClick()
            }
        }
    }
}
