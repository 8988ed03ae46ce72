import QtQuick
import Quillory.UI
import Quillory.Screens

CallbacksPopupScreen {
    id: popup
    anchors.fill: parent
    animatingTransform: dialogs
    popupPanel_1: message
    popupPanel_2: match
    popupFullScreen: fullScreen
    notificationPanel: banner
    notificationPopup: banner.card
    buttonRounded: Component { RoundedButtonLayout {} }
    buttonText: Component { TextButtonLayout {} }

    Backdrop { visible: popup.blackBG }
    Item {
        id: dialogs
        anchors.fill: parent

        CallbackMessageLayout { id: message }
        CallbackMatchLayout {
            id: match
            showsText: popup.txtMatch_2
            emblem: popup.imgMatch_2
        }
        CallbackFullScreenLayout { id: fullScreen }
    }
    CallbackBannerLayout {
        id: banner
        onTapped: popup.OnButtonAction()
    }
}
