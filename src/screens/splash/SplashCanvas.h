#pragma once

#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"

#include <memory>
#include <optional>

namespace Quillory::Screens::Splash {

/// The first screen of every sign-in. It signs the device in, loads the texts and builds the pages, which
/// then take its place. When signing in fails for good, it stays.
class SplashCanvas : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<SplashCanvas> {
    Q_OBJECT
    QML_ELEMENT
    /// Ends the chain with a notice that leads to the game's store page.
    Q_PROPERTY(bool showUpdatePopup MEMBER showUpdatePopup)
    Q_PROPERTY(QString txtVersion MEMBER txtVersion NOTIFY versionChanged)

public:
    void OnScreenInit(const QStringList& parameters) override;

    /// From the opening of the splash until just before OnGameLoadedCompletely is raised.
    bool AreFirstPagesPending() const { return signIn != nullptr; }

signals:
    void versionChanged();

protected:
    void OnCreated() override;

private:
    void LoadUserAfterFacebookInit(bool result);
    void CheckFbInitState();
    void ProceedWithAuthUser();
    void AuthUser();
    void OnSignedIn(const QString& reply);
    void LoadLocalization(const std::optional<QString>& localizationUpdatedAt);
    void HandleOnLocalizationInitialized();
    void AskGDPRConsent();
    void LoadUI();

    /// Counts the openings of this screen and the report of the social service; the chain needs one of each.
    int fbInitState = 0;
    bool fbInitResult = false;
    std::optional<QString> authUserAppLink;
    bool showUpdatePopup = false;
    QString txtVersion;
    /// Owns every wait of the sign-in under way, so that the next one is not disturbed by what is left of it.
    std::unique_ptr<QObject> signIn;
};

} // namespace Quillory::Screens::Splash
