import QtQuick
import Quillory.UI
import Quillory.Screens

// Tiles in a row that scrolls sideways.
HomeSection {
    container: row.container

    ScrollRow {
        id: row
        width: parent.width
    }
}
