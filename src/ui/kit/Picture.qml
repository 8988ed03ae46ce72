import QtQuick
import Quillory.Platform
import Quillory.UI

// Draws a view's picture slot. While that is empty it shows `art`, or else a plain `placeholder`.
SpriteItem {
    id: picture

    required property PictureSlot slot
    property color placeholder: "transparent"

    sprite: slot.sprite
    color: slot.color
    grayscale: slot.grayscale
    visible: slot.active

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: picture.radius
        color: picture.placeholder
        visible: !picture.sprite.valid && picture.placeholder.a > 0
    }
}
