import QtQuick
import Quillory.UI

// The white card in the middle of a modal. Its children form a column, which scrolls when it is too long.
Rectangle {
    default property alias content: column.content
    property alias spacing: column.spacing

    anchors.centerIn: parent
    width: parent.width - 3 * Theme.margin
    height: Math.min(column.implicitHeight, parent.height - 4 * Theme.margin)
    radius: Theme.radiusLarge
    color: Theme.card

    ScrollColumn {
        id: column
        anchors.fill: parent
        sidePadding: Theme.radiusLarge
        topPadding: Theme.radiusLarge
        bottomPadding: Theme.radiusLarge
        spacing: Theme.radius
    }
}
