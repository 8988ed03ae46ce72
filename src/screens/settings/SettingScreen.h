#pragma once

#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::Settings {

/// The choice of language, and the way to the account, to support and to the game's web pages.
class SettingScreen : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<SettingScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* languageFlag MEMBER languageFlag CONSTANT)

public:
    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::AutoSlide; }
    int Index() const override { return 4; }

    Q_INVOKABLE void OnLanguageSettingsClick();
    Q_INVOKABLE void OnPrivacyPolicySettingsClick();
    Q_INVOKABLE void OnLinkAccountClick();
    Q_INVOKABLE void OnSupportClickEvent();
    Q_INVOKABLE void OnBecomeWriterClickEvent();
    Q_INVOKABLE void OnBackClickEvent();

    /// Tells the server, then signs in again to get the pages and texts in that language.
    void SendUserLanguageChanged(int languageID, const QString& locale);

protected:
    void OnActivated() override;

private:
    void ChangeLanguage(const QString& locale);

    PictureSlot* const languageFlag = new PictureSlot(this);
    const QStringList languageLocales = {"en-US", "fr-FR", "de-DE", "it-IT", "pt-PT", "ru-RU", "es-ES"};
};

} // namespace Quillory::Screens::Settings
