import QtQuick
import QtQuick.Layouts
import Quillory.UI

// The look of a row in a single-choice list.
Pressable {
    id: row

    required property SelectionItemView view

    implicitHeight: Math.max(108, content.implicitHeight + Theme.gap)
    text: view.txtTitle
    Accessible.role: Accessible.RadioButton
    Accessible.checked: view.isOn
    onClicked: view.OnClickEvent()

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.view.isOn || row.down ? Theme.accentWash : "transparent"
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Picture {
            slot: row.view.imgIcon
            implicitWidth: 72
            implicitHeight: 48
            radius: 8
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            color: row.view.titleColor
            font.weight: row.view.isOn ? Font.DemiBold : Font.Normal
        }
        Icon {
            name: row.view.isOn ? "radio_button_checked" : "radio_button_unchecked"
            color: row.view.toggleBG
        }
    }
}
