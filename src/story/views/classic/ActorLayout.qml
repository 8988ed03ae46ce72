import QtQuick
import Quillory.Platform
import Quillory.Story

ActorView {
    id: actor

    readonly property StageCamera camera: parent as StageCamera
    readonly property real unit: camera ? camera.unit : 0

    objectName: "actor"
    x: (parent ? parent.width / 2 : 0) + worldPosition.x * unit - width / 2
    y: (parent ? parent.height / 2 : 0) - worldPosition.y * unit - height / 2
    width: worldSize.width * unit
    height: worldSize.height * unit

    SpriteItem {
        anchors.fill: parent
        sprite: actor.sprite
        fillMode: SpriteItem.Stretch
    }
}
