import QtQuick
import QtQuick.Layouts
import Quillory.UI
import Quillory.Store
import Quillory.Story

ChatTopBarView {
    id: bar
    height: Theme.headerHeight

    // It reaches up behind a notch.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -Theme.headerHeight
        color: Theme.surface

        InputShield {}
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.hairline
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapSmall
        anchors.rightMargin: Theme.gapSmall
        spacing: 0

        IconButton {
            iconName: "arrow_back"
            textKey: "BACK"
            color: "transparent"
            onClicked: bar.OnBackClickEvent()
        }
        Picture {
            id: thumbnail
            objectName: "chatThumbnail"
            Layout.preferredWidth: 92
            Layout.preferredHeight: 92
            radius: 46
            slot: bar.imgThumbnail
            placeholder: Theme.surfaceRaised

            Icon {
                anchors.centerIn: parent
                name: "person"
                size: 60
                color: Theme.textMuted
                visible: !thumbnail.sprite.valid
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: Theme.gapSmall
            text: bar.txtNPCName
            maximumLineCount: 2
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        CurrencyViewLayout { hard: false }
        IconButton {
            iconName: "more_vert"
            textKey: "CHAT_MENU"
            color: "transparent"
            onClicked: bar.OnSettingsClickEvent()
        }
    }
}
