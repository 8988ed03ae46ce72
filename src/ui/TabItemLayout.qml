import QtQuick
import Quillory.UI

TabItem {
    id: tab
    width: caption.implicitWidth + 2 * Theme.gap
    height: Theme.touchTarget

    Pressable {
        anchors.fill: parent
        text: tab.categoryText
        Accessible.role: Accessible.PageTab
        onClicked: tab.OnClickEvent()

        Label {
            id: caption
            anchors.centerIn: parent
            text: tab.categoryText
            color: "white"
            opacity: tab.isOn ? 1 : 0.5
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: caption.width
            height: 6
            radius: 3
            color: Theme.accent
            visible: tab.isOn
        }
    }
}
