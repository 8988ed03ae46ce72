import QtQuick
import Quillory.UI
import Quillory.Story

PopupMenuView {
    id: menu
    anchors.fill: parent

    Backdrop {}
    DialogPanel {
        DialogTitle { textKey: "CHAT_MENU" }
        PrimaryButton {
            width: parent.width
            textKey: "CHAT_RESUME"
            onClicked: menu.active = false
        }
        SecondaryButton {
            width: parent.width
            textKey: "CHAT_EXIT"
            onClicked: menu.OnExitClickEvent()
        }
    }
}
