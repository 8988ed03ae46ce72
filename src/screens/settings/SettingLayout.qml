import QtQuick
import Quillory.Screens
import Quillory.UI

SettingScreen {
    id: settings
    anchors.fill: parent

    PageBackground {
        SubPage {
            titleKey: "SETTINGS"
            onBack: settings.OnBackClickEvent()

            SectionCaption { textKey: "SETTINGS_YOUR_GAME" }
            MenuRow {
                iconName: "translate"
                tint: Theme.tintLanguage
                textKey: "LANGUAGE"
                detailKey: "LANGUAGE_DETAIL"
                onClicked: settings.OnLanguageSettingsClick()

                Picture {
                    objectName: "languageFlag"
                    slot: settings.languageFlag
                    width: 78
                    height: 52
                    radius: 10
                }
            }
            MenuRow {
                iconName: "person"
                textKey: "ACCOUNT"
                detailKey: "ACCOUNT_DETAIL"
                onClicked: settings.OnLinkAccountClick()
            }

            SectionCaption {
                topPadding: Theme.margin
                textKey: "SETTINGS_MORE"
            }
            MenuRow {
                iconName: "forum"
                tint: Theme.success
                textKey: "SUPPORT"
                detailKey: "SUPPORT_DETAIL"
                onClicked: settings.OnSupportClickEvent()
            }
            MenuRow {
                iconName: "edit"
                tint: Theme.tintWriting
                arrowName: "open_in_new"
                textKey: "BECOME_WRITER"
                detailKey: "BECOME_WRITER_DETAIL"
                onClicked: settings.OnBecomeWriterClickEvent()
            }
            MenuRow {
                iconName: "security"
                tint: Theme.tintPrivacy
                arrowName: "open_in_new"
                textKey: "PRIVACY_POLICY"
                detailKey: "PRIVACY_POLICY_DETAIL"
                onClicked: settings.OnPrivacyPolicySettingsClick()
            }
        }
    }
}
