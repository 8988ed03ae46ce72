import QtQuick
import Quillory.Story
import Quillory.UI

DirectionView {
    id: direction

    property alias iconName: arrow.name

    width: 280
    height: 240

    Pressable {
        objectName: "direction"
        anchors.fill: parent
        text: direction.txtText
        onClicked: direction.OnClickEvent()

        Rectangle {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            width: 148
            height: width
            radius: width / 2
            color: Theme.accent
            border.width: 6
            border.color: direction.costObj ? Theme.star : Theme.card

            Icon {
                id: arrow
                anchors.centerIn: parent
                size: 84
            }
        }
        PriceTag {
            x: disc.x + disc.width - Theme.margin
            text: direction.txtCost
            visible: direction.costObj
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: disc.height + 8
            width: caption.contentWidth + Theme.radius
            height: caption.height + Theme.gapSmall
            radius: Theme.radiusSmall
            color: Qt.alpha(Theme.page, 0.9)
            visible: direction.txtText !== ""

            Label {
                id: caption
                anchors.centerIn: parent
                width: direction.width - Theme.radius
                text: direction.txtText
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }
    }
}
