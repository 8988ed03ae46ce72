import QtQuick
import Quillory.UI

// A round telephone button over its caption.
Pressable {
    id: button

    property alias color: disc.color
    property alias iconName: glyph.name

    implicitWidth: 340
    implicitHeight: 280

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: 176
        height: width
        radius: width / 2

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 84
        }
    }
    Label {
        anchors.top: disc.bottom
        anchors.topMargin: Theme.gap
        width: parent.width
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        Accessible.ignored: true
    }
}
