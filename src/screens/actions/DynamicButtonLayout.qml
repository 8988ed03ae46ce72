import QtQuick
import QtQuick.Layouts
import Quillory.UI
import Quillory.Screens

// A server's button. In a layout it shares the width equally with its neighbours.
DynamicButtonView {
    id: view

    property alias textSize: button.textSize
    property alias padding: button.rightPadding

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    PillButton {
        id: button
        anchors.fill: parent
        text: view.btnText
        textColor: view.btnTextColor
        color: view.btnImage
        onClicked: view.OnButtonAction()
    }
}
