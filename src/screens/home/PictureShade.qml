import QtQuick
import Quillory.UI

// Darkens the foot of a picture, so that text can stand on it.
Rectangle {
    id: veil

    property color shade: Theme.pictureShade

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.4; color: Qt.rgba(veil.shade.r, veil.shade.g, veil.shade.b, 0) }
        GradientStop { position: 1; color: veil.shade }
    }
}
