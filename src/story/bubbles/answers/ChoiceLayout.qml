import QtQuick
import Quillory.Story
import Quillory.UI

ChoiceView {
    id: choice
    width: parent ? parent.width : 0
    height: Math.max(116, caption.implicitHeight + 2 * Theme.gap + 8)

    Pressable {
        id: button
        objectName: "choice"
        anchors.fill: parent
        leftPadding: Theme.margin
        rightPadding: choice.costObj ? 175 : 30
        text: choice.txtText
        onClicked: choice.OnClickEvent()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 4
            color: choice.costObj ? Theme.priced : Theme.card
            border.width: 4
            border.color: choice.costObj ? Theme.star : Theme.accent
        }
        Label {
            id: caption
            x: button.leftPadding
            width: button.availableWidth
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: Theme.ink
            font.pixelSize: Theme.textBody + 2
            font.weight: Font.DemiBold
        }
        PriceTag {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: choice.txtCost
            visible: choice.costObj
        }
    }
}
