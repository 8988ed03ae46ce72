import QtQuick
import QtQuick.Layouts
import Quillory.Platform
import Quillory.UI

TapBarMenu {
    id: bar

    // What a page keeps free for the bar.
    readonly property real topInset: isAtBottom ? 0 : Theme.tabBarHeight
    readonly property real bottomInset: isAtBottom ? Theme.tabBarHeight : 0

    anchors.fill: parent
    z: Theme.orderTabBar
    tapbarItemContainer: tabs
    tapbarItemPrefab: Component { TapBarItemLayout {} }

    SafeArea {
        Rectangle {
            y: bar.isAtBottom ? parent.height - height : 0
            width: parent.width
            height: Theme.tabBarHeight
            gradient: Gradient {
                orientation: bar.background.isVertical ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: bar.background.start }
                GradientStop { position: 1; color: bar.background.end }
            }

            InputShield {}
            Rectangle {
                y: bar.isAtBottom ? 0 : parent.height - height
                width: parent.width
                height: 2
                color: Theme.hairline
            }
            RowLayout {
                id: tabs
                anchors.fill: parent
                spacing: 0
            }
        }
    }
}
