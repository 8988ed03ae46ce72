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

    Repeater {
        model: [{size: 1.4, alpha: 0.12}, {size: 1.22, alpha: 0.22}, {size: 1.05, alpha: 1}]

        Rectangle {
            required property var modelData

            anchors.centerIn: parent
            width: portrait.size * modelData.size
            height: width
            radius: width / 2
            color: portrait.ringColor
            opacity: modelData.alpha
        }
    }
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
