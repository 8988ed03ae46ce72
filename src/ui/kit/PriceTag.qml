import QtQuick
import Quillory.UI

// An amount of currency on a small dark pill.
Rectangle {
    property alias text: amount.text
    property alias hard: icon.hard

    implicitWidth: content.implicitWidth + 36
    implicitHeight: 64
    radius: height / 2
    color: Theme.surface

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        CurrencyIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            size: 40
        }
        Label {
            id: amount
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.textSmall + 3
            font.weight: Font.Bold
        }
    }
}
