import QtQuick
import Quillory.Platform
import Quillory.Screens
import Quillory.UI

RewardGiftView {
    id: gift
    width: 260
    height: 430

    component Line: Label {
        x: Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textTiny - 4
    }

    Pressable {
        anchors.fill: parent
        text: gift.txtTitle
        onClicked: gift.OnClickEvent()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.width: 2
            border.color: Theme.hairline
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 180
            height: width
            slot: gift.image
            fillMode: SpriteItem.Fit
        }
        Line {
            y: Theme.gapSmall
            rightPadding: Theme.gapSmall
            horizontalAlignment: Text.AlignRight
            text: gift.txtInformation
            color: Theme.star
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
        Line {
            y: 208
            height: 72
            text: gift.txtTitle
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
        Line {
            y: 280
            height: 52
            text: gift.txtDescription
            color: Theme.textMuted
            font.pixelSize: Theme.textTiny
        }
        Rectangle {
            x: 20
            y: 342
            width: parent.width - 40
            height: 68
            radius: height / 2
            color: Theme.accent
            visible: gift.txtState !== ""

            Line {
                height: parent.height
                text: gift.txtState
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
        }
    }
}
