import QtQuick
import Quillory.UI

// A round button with a glyph. Give it a `textKey`, which is its accessible name.
Pressable {
    id: button

    property alias iconName: glyph.name
    property alias iconColor: glyph.color
    property alias color: disc.color

    Rectangle {
        id: disc
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: Theme.hairline
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: button.width / 2
    }
}
