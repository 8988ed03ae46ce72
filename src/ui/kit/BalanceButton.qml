import QtQuick
import Quillory.UI

// A balance, with the plus that leads to the store.
Pressable {
    id: button

    property bool hard: true
    property alias amount: balance.text

    implicitWidth: content.implicitWidth + 26
    textKey: hard ? "DIAMONDS" : "STARS"
    Accessible.description: amount

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 68
        radius: height / 2
        color: Theme.glass
        border.width: 2
        border.color: Theme.hairline
    }
    Row {
        id: content
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        CurrencyIcon { hard: button.hard }
        Label {
            id: balance
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.textSmall + 2
            font.weight: Font.Bold
        }
        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "add"
                size: 34
            }
        }
    }
}
