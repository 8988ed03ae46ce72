/*
 * Handles the taps of the settings page. Some open another screen on the back stack or a web
 * address, and the language button opens a selection popup. A chosen language is stored on the
 * device and shown by its flag at once; the server is told next, and its reply starts a new
 * sign-in.
 */
#include "screens/settings/SettingScreen.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "screens/login/LoginScreen.h"
#include "screens/support/SupportCanvas.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/SelectionPopupScreen.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Screens::Settings {
namespace {

using SelectionPopup::SelectionPopupScreen;
using UI::BackStackManager;

// The locale code is the file name, so "fr-FR" gives Flags/fr-FR, and a new language needs a
// packaged flag of that name.
Engine::Sprite FlagOf(const QString& locale)
{
    return Engine::Sprite::Packaged("Flags/" + locale);
}

void Open(UI::CustomCanvasSceneObject* screen)
{
    Engine::Guarded([screen] { BackStackManager::Instance()->PushScene(screen, true); });
}

} // namespace

void SettingScreen::OnActivated()
{
    CustomCanvasSceneObject::OnActivated();
    // Set at each activation, so that the flag also follows a locale that was stored elsewhere, as
    // the splash does on a first start.
    languageFlag->SetSprite(FlagOf(Utils::GetLocale()));
}

void SettingScreen::OnLanguageSettingsClick()
{
    PlayClickSound();
    std::vector<SelectionPopupScreen::SelectionItem> items;
    for (const QString& locale : languageLocales)
        items.push_back({locale, Utils::GetLanguageName(locale), FlagOf(locale)});
    // The popup gets the position of the current locale: 0 for en-US, 1 for fr-FR, and -1 when the
    // locale is not in languageLocales.
    Engine::Guarded([&] {
        SelectionPopupScreen::Instance()->Display(
            Localized("LANGUAGE"), items, int(languageLocales.indexOf(Utils::GetLocale())),
            Engine::Owned(this, [this](const QString& locale) { ChangeLanguage(locale); }));
    });
}

void SettingScreen::ChangeLanguage(const QString& locale)
{
    // Storing the locale comes first, because GetLocaleID takes no argument and has to answer for
    // the new one.
    Utils::SetLocale(locale);
    languageFlag->SetSprite(FlagOf(locale));
    SendUserLanguageChanged(Utils::GetLocaleID(), locale);
}

void SettingScreen::SendUserLanguageChanged(int languageID, const QString& locale)
{
    const Poco::LoginResponse::ChangeLanguageInputParams body{
        {RestApi::GetPlatform()}, QString::number(languageID), locale};
    const CSRequestHelper request{RestApi::PutAPI_UserCurrentLanguageChanged(), "PUT", BearerHeaders(),
                                  Json::Serialize(body)};
    // The new sign-in waits for the reply, so that it does not overtake the change of language on
    // its way to the server. Listeners hear of the change before it begins.
    ClientServerManager::SendServerCall<QString>(this, request, [](const QString& reply, int) {
        Log::Info("change language response = " + reply);
        ActionEvents::LanguageChanged();
        GameManager::GetGameData().RelogUser();
    });
}

void SettingScreen::OnPrivacyPolicySettingsClick()
{
    PlayClickSound();
    Device::OpenAddress(Api::Config::GetString("privacyPolicy"));
}

void SettingScreen::OnBecomeWriterClickEvent()
{
    PlayClickSound();
    // This address comes with the sign-in reply, unlike the privacy policy's, which is read from
    // the app's configuration.
    Device::OpenAddress(GameManager::GetGameData().Document().config.settings.links.become_writer);
}

void SettingScreen::OnLinkAccountClick()
{
    PlayClickSound();
    Open(Login::LoginScreen::Instance());
}

void SettingScreen::OnSupportClickEvent()
{
    PlayClickSound();
    Open(Support::SupportCanvas::Instance());
}

void SettingScreen::OnBackClickEvent()
{
    PlayClickSound();
    Engine::Guarded([] { BackStackManager::Instance()->PopScene(); });
}

} // namespace Quillory::Screens::Settings
