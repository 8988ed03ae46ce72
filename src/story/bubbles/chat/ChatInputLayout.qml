import QtQuick
import Quillory.UI
import Quillory.Story

ChatInputView {
    id: input
    height: Theme.buttonHeight + 2 * Theme.gap
    inputField: field

    InputShield {}
    TextField {
        id: field
        objectName: "chatInput"
        anchors.left: parent.left
        anchors.right: send.left
        anchors.leftMargin: Theme.radius
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        dark: true
        maximumLength: 40
        placeholder: input.placeholder
        onAccepted: input.OnOkClickEvent()
        onVisibleChanged: if (visible) forceActiveFocus()
    }
    IconButton {
        id: send
        objectName: "sendMessage"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: width
        iconName: "send"
        textKey: "CHAT_SEND"
        color: Theme.accent
        onClicked: input.OnOkClickEvent()
    }
}
