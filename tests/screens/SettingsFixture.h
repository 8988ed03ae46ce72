#pragma once

#include "core/ActionEvents.h"
#include "screens/settings/SettingScreen.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Testing {

/// A player in the settings, and in the screens that they lead to.
class SettingsFixture : public GameTest {
protected:
    /// Signs in with `payload` and opens the settings over an empty page.
    void OpenSettings(const QString& payload = "{}")
    {
        SignIn(payload);
        Localization::LocalizationManager::Instance()->LoadStreamingAssetsDictionary();
        // A new sign-in goes no further than its request.
        server.On("auth/join", Reply::Held());
        ActionEvents::OnLogoutPlayer.Set(Engine::Scene::Instance(), [this] { ++signOuts; });
        UI::BackStackManager::Instance()->ReplaceAllScenes(CreatePage());
        UI::BackStackManager::Instance()->PushScene(Screens::Settings::SettingScreen::Instance(), true);
        Settle();
    }

    /// Clicks one thing after the other, and lets each take its course.
    void Tap(const QStringList& namesOrTexts)
    {
        for (const QString& nameOrText : namesOrTexts) {
            Click(nameOrText);
            Settle();
        }
    }

    void Fill(const QString& field, const QString& text)
    {
        Click(field);
        Type(text);
    }

    QString TextOf(const QString& field) const { return Find(field)->property("text").toString(); }

    static bool IsInSettings()
    {
        return UI::BackStackManager::Instance()->PeekScene() == Screens::Settings::SettingScreen::Instance();
    }

    /// How often the game has set out to sign in again.
    int signOuts = 0;
};

} // namespace Quillory::Testing
