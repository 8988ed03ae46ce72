import QtQuick
import Quillory.UI

// Stands for a sound, on a white ground. It has no play button, since nothing plays.
Item {
    id: strip
    implicitHeight: 156

    Rectangle {
        id: disc
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: Theme.accentWash

        Icon {
            anchors.centerIn: parent
            name: "mic"
            size: 56
            color: Theme.accent
        }
    }
    Row {
        id: wave
        anchors.left: disc.right
        anchors.leftMargin: Theme.gap
        y: Theme.gap
        height: 64
        spacing: 8

        Repeater {
            model: Math.max(0, Math.floor((strip.width - wave.x - Theme.gap) / 16))

            Rectangle {
                required property int index

                y: (64 - height) / 2
                width: 8
                height: 12 + 52 * Math.abs(Math.sin(index * 1.9) * Math.cos(index * 0.37))
                radius: 4
                color: Theme.accent
            }
        }
    }
    Label {
        anchors.left: wave.left
        anchors.top: wave.bottom
        anchors.topMargin: Theme.gapSmall
        textKey: "MEDIA_SOUND"
        color: Theme.inkMuted
        font.pixelSize: Theme.textSmall
    }
}
