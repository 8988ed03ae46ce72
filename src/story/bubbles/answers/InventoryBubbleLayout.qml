import QtQuick
import Quillory.Story
import Quillory.UI

// The items in rows of three; beyond `maxHeight` they scroll.
InventoryBubbleView {
    property real maxHeight: 1000

    width: parent.width
    height: Math.min(list.implicitHeight, maxHeight)
    inventoryContainer: grid
    inventoryPrefab: Component { InventoryLayout {} }

    ScrollColumn {
        id: list
        anchors.fill: parent
        topPadding: Theme.margin
        bottomPadding: Theme.gap

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 20
            rowSpacing: Theme.margin
        }
    }
}
