/*
 * Owns the game data and offers the helpers that the rest of the game shares: queued actions, user
 * updates after a server reply, error boxes and retries. Whatever needs a screen goes through
 * Shell, so this code knows no screen classes. The game data is created in the constructor, and
 * the splash screen is requested once the object has started. Queued actions run in OnFrame, which
 * is switched on only while there is work.
 */
#include "core/GameManager.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "core/Shell.h"
#include "core/TextUtils.h"
#include "core/net/ClientServerManager.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/engine/SafeArea.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Quillory {

// In the constructor, not in OnCreated: the screens may ask for the user's data while they are created.
GameManager::GameManager()
{
    // A surplus instance gets no game data, so nothing may use gameData on it.
    if (IsSurplus()) return;
    gameData = std::make_unique<GameData>();
    using Simulation = Engine::SafeArea::Simulation;
    Engine::SafeArea::Simulate(Utils::IsNotchExists() ? Simulation::NotchedPhone : Simulation::None);
}

void GameManager::OnStarted()
{
    Shell::Instance()->ShowSplash();
}

void GameManager::ExecuteOnMainThread(Action action)
{
    Instance()->mainThreadActions.push(std::move(action));
    // Frames are requested after the push, so the next OnFrame finds the action in the queue.
    Instance()->SetWantsFrames(true);
}

void GameManager::OnFrame()
{
    // An action is removed only after it has run, and the loop goes on until the queue is empty,
    // so an action queued by another one runs in the same frame. Frames are switched off after
    // that.
    for (; !mainThreadActions.empty(); mainThreadActions.pop()) Engine::Guarded(mainThreadActions.front());
    SetWantsFrames(false);
}

void GameManager::RefreshUserData(const std::optional<Base::User>& user, const QString& token)
{
    gameData->UpdateUserStats(user);
    // A blank token leaves the current one in force. A new one is first made known to the log as a
    // secret, then stored, and then the header is rebuilt by force, as the cached one would still
    // carry the old token.
    if (!Utils::IsBlank(token) && gameData->User) {
        Log::KeepSecret(token);
        gameData->User->AuthToken = token;
        gameData->BuildAuthDict(true);
    }
    ActionEvents::CurrencyAmountUpdated();
}

void GameManager::ReadLocalSaveGameAndPushToServer()
{
    Shell::Instance()->PushDeviceSave();
}

void GameManager::CheckOneCallback(const Base::Callback& callback)
{
    Shell::Instance()->DispatchCallback(callback);
}

bool GameManager::ShouldShowBadge() const
{
    // Before the first sign-in the document is empty, so there are no sections and the answer is
    // false. One active gift or video reward in any section is enough.
    return std::ranges::any_of(gameData->Document().screens.offers.items, [](const auto& section) {
        return std::ranges::any_of(section.gifts, &AppData::StoreGift::is_active) ||
               std::ranges::any_of(section.videoRewards, &AppData::StoreVideoReward::is_active);
    });
}

bool GameManager::Response_HasErrors(const Base::BaseRootObject& baseResponse)
{
    return !baseResponse.errors.messages.empty();
}

bool GameManager::Response_HasError(const Base::BaseRootObject& baseResponse, const QString& error)
{
    return std::ranges::count(baseResponse.errors.messages, error, &Base::Message::code) > 0;
}

void GameManager::Response_ShowErrors(const QString& extraHeader, const Base::BaseRootObject& baseResponse,
                                      bool backToChaptersOnOK)
{
    Shell* shell = Shell::Instance();
    shell->HideLoading();
    QStringList lines;
    // The extra header is shown in developer mode only; players see just the message codes, one
    // per line.
    if (!extraHeader.isEmpty() && Api::Config::IS_DEV_MODE()) lines.append(extraHeader);
    for (const Base::Message& message : baseResponse.errors.messages) lines.append(message.code);
    // The answer itself is ignored: either button leads home when backToChaptersOnOK is set.
    shell->AskYesNo(shell->Localize("ALERT_ERRORS_TITLE"), lines.join('\n'), [=](bool) {
        if (backToChaptersOnOK) shell->ReplaceAllWithHome();
    });
}

void GameManager::Response_ErrorMsg(const QString& errorTitle, const QString& errorMessage)
{
    constexpr int MAX_LENGTH = 255;
    // Longer messages are cut, so 300 characters become 255. The empty callback is allowed,
    // because GameShell checks it before calling.
    Shell::Instance()->AskYesNo(errorTitle, errorMessage.left(MAX_LENGTH), {}, false);
}

int GameManager::Response_ErrorRetry(int retryCounter, const Action& retryEvent, const QString& errorMessage,
                                     const std::optional<Device::HttpResponse>& resp, int errorType)
{
    Shell::Instance()->HideLoading();
    return ClientServerManager::Response_ErrorRetry(retryCounter, retryEvent, errorMessage, resp, errorType);
}

void GameManager::Retry(const Action& retryEvent, bool askUserConsent)
{
    // Without a question the retry runs at once, inside this call, and the loading panel is left
    // as it is.
    if (!askUserConsent) return retryEvent();
    Shell* shell = Shell::Instance();
    shell->HideLoading();
    // Refusing ends the game, so there is no way on without a retry.
    shell->AskYesNo(shell->Localize("ALERT_ERRORS_TITLE"), shell->Localize("NETWORK_PROBLEM_RETRY_ASK"),
                    [retryEvent](bool yes) { yes ? retryEvent() : Engine::Scene::Instance()->Quit(); });
}

void GameManager::ToggleAutoRotation()
{
    constexpr auto ALL = Qt::PortraitOrientation | Qt::InvertedPortraitOrientation |
                         Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
    // Follows the device's own setting and does not flip anything: all four orientations when
    // rotation is on there, and an empty set when it is off.
    Device::SetAutoRotation(DeviceAutoRotationIsOn() ? ALL : Qt::ScreenOrientations());
}

bool GameManager::DeviceAutoRotationIsOn()
{
    return Device::DeviceInfo::SystemSetting("accelerometer_rotation") == 1;
}

QRectF GameManager::RectTransformToScreenSpace(const QQuickItem* transform)
{
    // The item's bounds are mapped to scene coordinates and then shifted by a fixed offset: an
    // unscaled item whose corner is at (100, 200) in the scene gives a rectangle at (140, 250) of
    // the same size. The item must not be null.
    return transform->mapRectToScene(transform->boundingRect()).translated(40, 50);
}

} // namespace Quillory
