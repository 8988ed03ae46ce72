import QtQuick
import Quillory.UI
import Quillory.Store

// The look of the gift and video tiles. The whole card is the button.
Pressable {
    id: button

    required property TimedRewardView view
    property string iconName

    anchors.fill: parent
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    text: view.rewardText
    onClicked: view.OnClick()

    TileFace {
        id: face
        tile: button.view
        dimmed: !button.view.isClaimable

        Label {
            width: parent.width
            height: face.narrow ? 60 : 36
            text: button.text
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textTiny - 3
            font.pixelSize: face.narrow ? Theme.textTiny : Theme.textSmall
        }
        Rectangle {
            width: parent.width
            height: 68
            radius: height / 2
            color: button.view.isClaimable ? Theme.accent : Theme.glass

            Row {
                anchors.centerIn: parent
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !face.narrow
                    name: button.view.showsTimer ? "schedule" : button.iconName
                    size: 36
                    color: claim.color
                }
                Label {
                    id: claim
                    visible: !button.view.showsTimer
                    textKey: "CLAIM"
                    color: button.view.isClaimable ? Theme.text : Theme.textMuted
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Bold
                }
                Label {
                    visible: button.view.showsTimer
                    text: button.view.timerText
                    color: claim.color
                    font: claim.font
                }
            }
        }
    }
}
