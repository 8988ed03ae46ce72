import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

InventoryView {
    id: item
    width: 260
    height: 340

    Pressable {
        objectName: "inventoryItem"
        anchors.fill: parent
        text: item.txtText
        onClicked: item.OnClickEvent()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: item.costObj ? Theme.priced : Theme.card
            border.width: 4
            border.color: item.costObj ? Theme.star : Theme.accent
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.radius
            width: 200
            height: width
            slot: item.image
            art: "Icons/rewards"
            color: sprite.valid ? "white" : Theme.cardLine
            fillMode: SpriteItem.Fit
        }
        Label {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            anchors.topMargin: picture.y + picture.height
            text: item.txtText
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        PriceTag {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            text: item.txtCost
            visible: item.costObj
        }
    }
}
