import QtQuick
import Quillory.Platform
import Quillory.Screens
import Quillory.UI

SupportCanvas {
    id: support
    anchors.fill: parent
    inputFieldName: sender
    inputFieldEmail: email
    inputFieldMessage: message
    categoryPopup: picker
    categoryContainer: rows
    categoryPrefab: Component { SupportCategoryLayout {} }

    PageBackground {
        SubPage {
            id: page
            titleKey: "SUPPORT"
            onBack: support.OnCloseClicked()

            Label {
                width: parent.width
                leftPadding: Theme.gapSmall
                lineHeight: 1.15
                color: Theme.textMuted
                textKey: "SUPPORT_INTRO"
            }

            SectionCaption { textKey: "SUPPORT_ABOUT_YOU" }
            TextField {
                id: sender
                objectName: "inputFieldName"
                width: parent.width
                dark: true
                placeholderKey: "SUPPORT_NAME"
                onTextChanged: support.ActivateSendButton()

                ScrollInputFieldFixer {}
            }
            TextField {
                id: email
                objectName: "inputFieldEmail"
                width: parent.width
                dark: true
                placeholderKey: "SUPPORT_EMAIL"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onTextChanged: support.ActivateSendButton()

                ScrollInputFieldFixer {}
            }

            SectionCaption { textKey: "SUPPORT_YOUR_MESSAGE" }
            Pressable {
                id: category
                objectName: "btnCategory"
                width: parent.width
                height: Theme.buttonHeight
                leftPadding: Theme.radius
                rightPadding: Theme.touchTarget
                textKey: "SUPPORT_CHOOSE_CATEGORY"
                Accessible.description: support.txtCategory
                onClicked: support.ShowSupportCategoriesClickEvent()

                background: FieldBackground { dark: true }
                contentItem: Label {
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 2
                    text: support.txtCategory || category.text
                    color: support.txtCategory ? Theme.text : Theme.textMuted
                }

                Icon {
                    anchors.right: parent.right
                    width: Theme.touchTarget
                    height: parent.height
                    name: "expand_more"
                    color: Theme.accent
                }
            }
            MessageField {
                id: message
                objectName: "inputFieldMessage"
                width: parent.width
                placeholder: support.inputFieldPlaceholder
                placeholderColor: support.placeholderColor
                onCursorRectangleChanged: if (activeFocus) page.reveal(message, cursorRectangle)
                onTextChanged: support.ActivateSendButton()

                ScrollInputFieldFixer {}
            }
            PrimaryButton {
                width: parent.width
                interactable: support.btnSend
                iconName: "send"
                textKey: "SEND"
                onClicked: support.OnSendClickEvent()
            }
        }

        Behaviour {
            id: picker
            anchors.fill: parent

            Backdrop {}

            DialogPanel {
                DialogTitle { textKey: "SUPPORT_CHOOSE_CATEGORY" }
                Column {
                    id: rows
                    width: parent.width
                }
                SecondaryButton {
                    width: parent.width
                    textKey: "CANCEL"
                    onClicked: support.OnCancelCateogyClick()
                }
            }
        }
    }
}
