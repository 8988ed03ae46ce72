import QtQuick
import Quillory.UI
import Quillory.Screens

PrivacyPopupCanvas {
    id: popup
    anchors.fill: parent
    z: Theme.orderOverlay
    panel: card
    btnRefuse: refuse

    Backdrop {}
    DialogPanel {
        id: card

        Icon {
            width: parent.width
            name: "verified_user"
            size: 112
            color: Theme.accent
        }
        DialogTitle { textKey: "CONSENT_TITLE" }
        DialogText { textKey: "CONSENT_TEXT" }
        PrimaryButton {
            width: parent.width
            textKey: "CONSENT_ACCEPT"
            onClicked: popup.OnYesClickEvent()
        }
        SecondaryButton {
            id: refuse
            width: parent.width
            textKey: "CONSENT_REFUSE"
            onClicked: popup.OnNoClickEvent()
        }
    }
}
