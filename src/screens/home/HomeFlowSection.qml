import QtQuick
import Quillory.UI
import Quillory.Screens

// Tiles that fill line after line.
HomeSection {
    container: flow

    Flow {
        id: flow
        x: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap
    }
}
