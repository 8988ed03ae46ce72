import QtQuick
import Quillory.Platform
import Quillory.UI

// A page under a title and a back button. Its children form a column that scrolls.
SafeArea {
    id: page

    property alias titleKey: header.titleKey
    default property alias content: column.content

    signal back

    // Scrolls just far enough to show that area of the item.
    function reveal(item: Item, area: rect) {
        const top = item.mapToItem(column.contentItem, 0, area.y).y
        const lowest = top + area.height + Theme.margin - column.height
        column.contentY = Math.max(0, lowest, Math.min(column.contentY, top - Theme.margin))
    }

    PageHeader {
        id: header
        hasBackButton: true
        onBack: page.back()
    }
    ScrollColumn {
        id: column
        anchors.fill: parent
        anchors.topMargin: header.height
        sidePadding: Theme.margin
        topPadding: Theme.gapSmall
        bottomPadding: 2 * Theme.margin
    }
}
