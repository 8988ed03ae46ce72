import QtQuick
import QtQuick.Layouts
import Quillory.Platform
import Quillory.UI

TapBarItemView {
    id: tab
    Layout.fillWidth: true
    Layout.fillHeight: true

    Pressable {
        anchors.fill: parent
        text: tab.txtTitle
        Accessible.role: Accessible.PageTab
        onClicked: tab.OnClickEvent()

        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -12

            SpriteItem {
                id: icon
                anchors.centerIn: parent
                anchors.verticalCenterOffset: tab.isSelected ? 0 : -7
                width: 56 * (tab.isSelected ? 1 : 1.2)
                height: width
                fillMode: SpriteItem.Fit
                sprite: tab.icon.sprite
                color: tab.iconGradient.start
                endColor: tab.iconGradient.end
                gradient: tab.iconGradient.isVertical ? SpriteItem.Vertical : SpriteItem.Horizontal
            }
            Rectangle {
                x: icon.x + icon.width - 14
                y: icon.y - 10
                width: Math.max(height, badge.implicitWidth + 18)
                height: 36
                radius: height / 2
                color: tab.badgeImage
                visible: tab.badgeObject

                Label {
                    id: badge
                    anchors.centerIn: parent
                    text: tab.txtBadge
                    color: tab.txtBadgeColor
                    font.pixelSize: Theme.textTiny
                    font.weight: Font.Bold
                }
            }
        }
        Label {
            y: parent.height / 2 + 22
            width: parent.width
            visible: tab.isSelected
            text: tab.txtTitle
            color: tab.iconGradient.start
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            font.pixelSize: Theme.textTiny
            font.weight: Font.DemiBold
        }
    }
}
