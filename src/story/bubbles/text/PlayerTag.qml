import QtQuick
import Quillory.Story
import Quillory.UI

// The player's name and, with an avatar, head and shoulders, over the top right corner of a card.
Item {
    id: tag

    required property MeBubbleView view
    property color tint

    width: parent.width

    NameTag {
        anchors.right: portrait.visible ? portrait.left : portrait.right
        anchors.rightMargin: Theme.gapSmall
        name: tag.view.txtHeader
        color: tag.tint
    }
    Rectangle {
        id: portrait
        x: tag.width - width - Theme.gap
        y: Theme.margin - height
        width: 216
        height: width
        radius: width / 2
        color: Theme.surfaceRaised
        border.width: 8
        border.color: tag.tint
        visible: tag.view.imgAvatar.active

        Picture {
            anchors.fill: parent
            anchors.margins: 7
            slot: tag.view.imgAvatar
            radius: width / 2
            crop: Qt.rect(0.2, 0.01, 0.6, 0.34)
            focusY: 0
        }
    }
}
