import QtQuick
import Quillory.Platform
import Quillory.Screens
import Quillory.UI

TodayEventItemView {
    id: card
    width: parent ? parent.width : 0
    height: texts.y + texts.height + Theme.radius
    buttonView: button

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
    }
    Picture {
        id: cover
        width: parent.width
        height: 340
        slot: card.coverImage
        radius: Theme.radius
        flatBottom: true
        placeholder: Theme.cardLine
    }
    Rectangle {
        anchors.right: cover.right
        anchors.top: cover.top
        anchors.margins: Theme.gap
        width: reward.width + Theme.margin
        height: 68
        radius: height / 2
        color: Theme.surface
        visible: card.txtReward !== ""

        Row {
            id: reward
            anchors.centerIn: parent
            spacing: 8

            Picture {
                width: 44
                height: width
                slot: card.rewardImage
                fillMode: SpriteItem.Fit
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: card.txtReward
                font.weight: Font.Bold
            }
        }
    }
    Column {
        id: texts
        x: Theme.radius
        y: cover.height + Theme.gap + 4
        width: parent.width - 2 * Theme.radius
        spacing: 6

        Label {
            width: parent.width
            text: card.txtCategory
            color: Theme.accent
            font.pixelSize: Theme.textTiny
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
        }
        Heading {
            width: parent.width
            text: card.txtTitle
            color: Theme.ink
        }
        Label {
            width: parent.width
            bottomPadding: Theme.gap
            text: card.txtDescription
            color: Theme.inkMuted
            font.pixelSize: Theme.textSmall + 2
        }
        RoundedButtonLayout {
            id: button
            objectName: "rewardButton"
            width: parent.width
        }
    }
}
