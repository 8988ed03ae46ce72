import QtQuick
import Quillory.UI

// A captioned button. A caption that is too long for it wraps, and the button grows.
Pressable {
    id: button

    property color color: "transparent"
    property color endColor: color
    property color outline: "transparent"
    property color textColor: Theme.text
    property string iconName
    property alias textSize: caption.font.pixelSize

    implicitWidth: caption.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.buttonHeight, caption.implicitHeight + Theme.gap)
    leftPadding: rightPadding + (glyph.visible ? glyph.width + Theme.gapSmall : 0)
    rightPadding: Theme.radius

    background: Rectangle {
        radius: Math.min(height, Theme.buttonHeight) / 2
        border.width: button.outline.a > 0 ? 3 : 0
        border.color: button.outline
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.color }
            GradientStop { position: 1; color: button.endColor }
        }
    }

    Label {
        id: caption
        x: button.leftPadding
        width: button.availableWidth
        anchors.verticalCenter: parent.verticalCenter
        text: button.text
        color: button.textColor
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        Accessible.ignored: true

        Icon {
            id: glyph
            x: (caption.width - caption.contentWidth) / 2 - width - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 44
            color: button.textColor
            visible: name !== ""
        }
    }
}
