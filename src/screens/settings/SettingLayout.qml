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
                tint: "#8B5CF6"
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
                tint: "#E8962E"
                arrowName: "open_in_new"
                textKey: "BECOME_WRITER"
                detailKey: "BECOME_WRITER_DETAIL"
                onClicked: settings.OnBecomeWriterClickEvent()
            }
            MenuRow {
                iconName: "security"
                tint: "#3B8FE0"
                arrowName: "open_in_new"
                textKey: "PRIVACY_POLICY"
                detailKey: "PRIVACY_POLICY_DETAIL"
                onClicked: settings.OnPrivacyPolicySettingsClick()
            }
        }
    }
}
