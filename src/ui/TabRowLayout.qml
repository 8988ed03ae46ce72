import QtQuick
import Quillory.UI

TabRow {
    implicitHeight: Theme.touchTarget
    container: row.container
    tabPrefab: Component { TabItemLayout {} }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.hairline
    }
    ScrollRow {
        id: row
        anchors.fill: parent
        padding: Theme.margin - Theme.gap
        spacing: 0
    }
}
