import QtQuick
import QtQuick.Layouts
import Quillory.Platform
import Quillory.UI

LoadingPanel {
    anchors.fill: parent
    z: Theme.orderBanner
    imgSplashBackground: splash
    uiBlocker: blocker
    networkErrorPanel: banner

    PageBackground { id: splash }
    InputShield { id: blocker }

    SafeArea {
        Rectangle {
            id: banner
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * Theme.margin
            height: row.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.danger

            RowLayout {
                id: row
                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.leftMargin: Theme.margin
                spacing: Theme.gap

                Icon { name: "wifi_off" }
                Label {
                    Layout.fillWidth: true
                    textKey: "NETWORK_ERROR"
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
