#pragma once

#include "core/GameData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Single.h"

#include <QQmlComponent>

#include <queue>

namespace Quillory {

/// The application root: it owns the user's data and starts the game by showing the splash screen.
class GameManager : public Engine::Behaviour, public Engine::Single<GameManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* customParticleAnim MEMBER customParticleAnim)
    Q_PROPERTY(QQmlComponent* callbackPopup MEMBER callbackPopup)
    Q_PROPERTY(QQmlComponent* callbackPanelMessage MEMBER callbackPanelMessage)
    Q_PROPERTY(QQmlComponent* storeCallbackPopup MEMBER storeCallbackPopup)
    Q_PROPERTY(QQmlComponent* phoneCallbackScreen MEMBER phoneCallbackScreen)

public:
    using Action = std::function<void()>;

    GameManager();

    // Set by the first scene, for the higher layers that know their types.
    QQuickItem* customParticleAnim = nullptr;
    QQmlComponent* callbackPopup = nullptr;
    QQmlComponent* callbackPanelMessage = nullptr;
    QQmlComponent* storeCallbackPopup = nullptr;
    QQmlComponent* phoneCallbackScreen = nullptr;

    static GameData& GetGameData() { return *Instance()->gameData; }

    /// Runs `action` in the next frame, after those queued before it.
    static void ExecuteOnMainThread(Action action);

    /// Takes over a user record and, unless it is blank, a new token.
    void RefreshUserData(const std::optional<Base::User>& user, const QString& token);
    void ReadLocalSaveGameAndPushToServer();
    void CheckOneCallback(const Base::Callback& callback);

    /// Whether the store has a gift or a video reward to claim.
    bool ShouldShowBadge() const;

    static bool Response_HasErrors(const Base::BaseRootObject& baseResponse);
    static bool Response_HasError(const Base::BaseRootObject& baseResponse, const QString& error);
    static void Response_ShowErrors(const QString& extraHeader, const Base::BaseRootObject& baseResponse,
                                    bool backToChaptersOnOK);
    static void Response_ErrorMsg(const QString& errorTitle, const QString& errorMessage);
    static int Response_ErrorRetry(int retryCounter, const Action& retryEvent, const QString& errorMessage,
                                   const std::optional<Device::HttpResponse>& resp, int errorType);
    /// Runs the action; with `askUserConsent` only after a Yes, and a No quits.
    static void Retry(const Action& retryEvent, bool askUserConsent);

    static void ToggleAutoRotation();
    static bool DeviceAutoRotationIsOn();
    /// Where an item is in the window, in pixels from the top left, moved by (40, 50).
    static QRectF RectTransformToScreenSpace(const QQuickItem* transform);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::unique_ptr<GameData> gameData;
    std::queue<Action> mainThreadActions;
};

/// The headers of every authenticated request.
inline std::optional<Device::HttpHeaders> BearerHeaders()
{
    return GameManager::GetGameData().BuildAuthDict(false);
}

} // namespace Quillory
