import QtQuick
import Quillory.Platform
import Quillory.Screens
import Quillory.UI

LoginScreen {
    id: account
    anchors.fill: parent

    readonly property bool canLink: fbSection || emailSection

    emailPanel: form
    inputEmail: email
    inputPassword: password
    removeAccountPrefab: Component { RemoveAccountOverlay {} }

    PageBackground {
        SubPage {
            titleKey: "ACCOUNT"
            onBack: account.OnBackClickeEvent()

            SpriteItem {
                width: parent.width
                height: 380
                fillMode: SpriteItem.Fit
                art: "Art/account"
            }
            Heading {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textKey: account.canLink ? "LINK_ACCOUNT_TITLE" : "LINK_ACCOUNT_DONE_TITLE"
            }
            Label {
                width: parent.width
                bottomPadding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
                color: Theme.textMuted
                textKey: account.canLink ? "LINK_ACCOUNT_TEXT" : "LINK_ACCOUNT_DONE_TEXT"
            }
            PillButton {
                width: parent.width
                visible: account.fbSection
                color: Theme.socialSignIn
                iconName: "group"
                textKey: "LINK_WITH_FACEBOOK"
                onClicked: account.LinkWithFBClickEvent()
            }
            SecondaryButton {
                width: parent.width
                visible: account.appleIdSection
                textKey: "LINK_WITH_APPLE"
                onClicked: account.LoginWithAppleIdClickEvent()
            }
            PrimaryButton {
                width: parent.width
                visible: account.emailSection
                iconName: "mail"
                textKey: "LINK_WITH_EMAIL"
                onClicked: account.OnLinkWithEmailClickEvent()
            }

            SectionCaption {
                topPadding: 2 * Theme.margin
                textKey: "DELETE_ACCOUNT_CAPTION"
            }
            MenuRow {
                iconName: "delete_forever"
                tint: Theme.danger
                textKey: "DELETE_ACCOUNT"
                detailKey: "DELETE_ACCOUNT_DETAIL"
                onClicked: account.OnDeleteAccountClickEvent()
            }
        }

        Behaviour {
            id: form
            anchors.fill: parent

            Backdrop {}

            DialogPanel {
                spacing: Theme.gap

                DialogTitle { textKey: "LINK_WITH_EMAIL" }
                DialogText {
                    bottomPadding: Theme.gapSmall
                    textKey: "LINK_WITH_EMAIL_TEXT"
                }
                TextField {
                    id: email
                    objectName: "inputEmail"
                    width: parent.width
                    placeholderKey: "EMAIL_ADDRESS"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }
                TextField {
                    id: password
                    objectName: "inputPassword"
                    width: parent.width
                    placeholderKey: "PASSWORD"
                    echoMode: TextInput.Password
                    Accessible.passwordEdit: true
                }
                PrimaryButton {
                    width: parent.width
                    textKey: "CONTINUE"
                    onClicked: account.OnContinueEmailClickEvent()
                }
                TextButton {
                    width: parent.width
                    textKey: "CANCEL"
                    onClicked: account.OnCancelEmailClickEvent()
                }
            }
        }
    }
}
