import QtQuick
import Quillory.UI

Row {
    property alias text: count.text
    property alias color: count.color

    visible: text !== ""
    spacing: 8

    Icon {
        height: count.height
        name: "visibility"
        size: 30
        color: count.color
    }
    Label {
        id: count
        color: Theme.textMuted
        font.pixelSize: Theme.textTiny + 2
    }
}
