import QtQuick
import QtQuick.Layouts
import Quillory.Screens
import Quillory.UI

LibraryScreenPage {
    id: library

    property alias topInset: frame.topInset
    property alias bottomInset: frame.bottomInset

    anchors.fill: parent
    tabsContainer: tabs
    itemsContainer: list.container
    itemPrefab: Component { LibraryItemLayout {} }

    TabPageFrame {
        id: frame
        page: library
        titleKey: "LIBRARY"

        RowLayout {
            id: player
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Icon {
                name: "account_circle"
                size: 104
                color: Theme.textMuted
            }
            Column {
                Layout.fillWidth: true

                Label {
                    textKey: "PLAYER_ID"
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSmall
                }
                Label {
                    text: library.txtUserID
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
            }
            IconButton {
                iconName: "settings"
                textKey: "SETTINGS"
                onClicked: library.OnSettingsClickeEvent()
            }
        }
        TabRowLayout {
            id: tabs
            y: player.height + Theme.gapSmall
            width: parent.width
        }
        ScrollColumn {
            id: list
            anchors.fill: parent
            anchors.topMargin: tabs.y + tabs.height
            sidePadding: Theme.margin
            topPadding: Theme.radius
            bottomPadding: Theme.radius
        }
    }
}
