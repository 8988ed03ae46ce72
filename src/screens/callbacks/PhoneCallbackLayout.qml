import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

PhoneCallbackScreen {
    id: call
    anchors.fill: parent

    PageBackground {}
    SafeArea {
        Column {
            x: Theme.margin
            y: parent.height * 0.1
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            DialogText {
                text: call.txtTitle
                color: Theme.textMuted
                font.pixelSize: Theme.textLarge
                maximumLineCount: 2
                bottomPadding: Theme.gap
            }
            CallbackPortrait {
                slot: call.imgThumbnail
                size: 380
                ringColor: Theme.textMuted
            }
            DialogTitle {
                text: call.txtCallerName
                color: Theme.text
                font.pixelSize: 84
                maximumLineCount: 2
            }
            DialogText {
                text: call.txtPhoneNumber
                color: Theme.textMuted
                font.pixelSize: Theme.textLarge
                maximumLineCount: 1
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * Theme.margin
            spacing: 2 * Theme.margin

            CallButton {
                text: call.txtReject
                iconName: "call_end"
                color: Theme.danger
                onClicked: call.OnRejectClickEvent()
            }
            CallButton {
                text: call.txtAccept
                iconName: "call"
                color: Theme.success
                onClicked: call.OnAcceptClickEvent()
            }
        }
    }
}
