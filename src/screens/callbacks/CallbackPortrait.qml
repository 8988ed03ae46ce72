import QtQuick
import Quillory.UI

// A round picture of a person, within two soft rings.
Item {
    id: portrait

    property alias slot: picture.slot
    property color ringColor: Theme.accent
    property real size: 320

    anchors.horizontalCenter: parent.horizontalCenter
    width: size * 1.4
    height: width
    visible: slot.active

    component Ring: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
    }

    Ring { width: portrait.width; color: portrait.ringColor; opacity: 0.12 }
    Ring { width: portrait.size * 1.22; color: portrait.ringColor; opacity: 0.22 }
    Ring { width: portrait.size * 1.05; color: portrait.ringColor }
    Picture {
        id: picture
        anchors.centerIn: parent
        width: portrait.size
        height: width
        radius: width / 2
        focusY: 0
        placeholder: Theme.surfaceRaised

        Icon {
            anchors.centerIn: parent
            name: "person"
            size: portrait.size * 0.6
            color: Theme.textMuted
            visible: !picture.sprite.valid
        }
    }
}
