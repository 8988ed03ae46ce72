import QtQuick
import Quillory.UI

Rectangle {
    id: bar

    property real value: 0

    implicitHeight: 14
    radius: height / 2
    color: Theme.hairline
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: bar.width * Math.min(1, bar.value)
        height: bar.height
        radius: bar.radius
        color: Theme.accent
    }
}
