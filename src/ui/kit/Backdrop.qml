import QtQuick
import Quillory.UI

// Dims and shields the screen behind a modal.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    InputShield {}
}
