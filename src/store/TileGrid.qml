import QtQuick
import Quillory.UI

// Rows of store tiles, which share its width equally.
Grid {
    readonly property real tileWidth: Math.floor((width - (columns - 1) * spacing) / columns)

    width: parent.width
    columns: 2
    spacing: Theme.gap
}
