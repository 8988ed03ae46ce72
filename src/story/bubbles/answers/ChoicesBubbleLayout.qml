import QtQuick
import Quillory.Story
import Quillory.UI

// As high as its answers; beyond `maxHeight` they scroll.
ChoicesBubbleView {
    property real maxHeight: 1000

    width: parent.width
    height: Math.min(list.implicitHeight, maxHeight)
    choiceContainer: list.container
    choicePrefab: Component { ChoiceLayout {} }

    ScrollColumn {
        id: list
        anchors.fill: parent
        sidePadding: Theme.margin
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        spacing: 20
        onContentHeightChanged: contentY = 0
    }
}
