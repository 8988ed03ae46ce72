/*
 * Carries out the callbacks that the server sends, one at a time. Dispatch looks up a handler by
 * the callback's type; the handler opens a screen, schedules something or updates the game data,
 * and answers with a Next value. That value drives the queue: only AtOnce makes Dispatch ask the
 * BackStackManager for another callback, while the others leave the queue waiting. A new handler
 * must therefore choose its value with care, or popups pile up or the queue stands still.
 */
#include "app/CallbackDispatcher.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "integrations/ads/MediationManager.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/notifications/LocalNotificationsManager.h"
#include "integrations/review/InAppReviewManager.h"
#include "platform/device/Log.h"
#include "screens/callbacks/CallbackPanelMessageScreen.h"
#include "screens/callbacks/CallbacksPopupScreen.h"
#include "screens/callbacks/ParticleAnimation.h"
#include "screens/callbacks/PhoneCallbackScreen.h"
#include "screens/callbacks/StoreCallabcksScreen.h"
#include "screens/home/HomePageCanvas.h"
#include "store/StoreModalCanvas.h"
#include "store/StoreScreen.h"
#include "ui/BackStackManager.h"
#include "ui/tapbar/TapBarMenu.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::CallbackDispatcher {
namespace {

using namespace Screens::Callbacks;
using Base::Callback;
using UI::BackStackManager;
using PopupType = CallbacksPopupScreen::PopupType;

/// When the next callback is taken.
enum class Next {
    // For work that leaves nothing on screen to wait for, and for callbacks that are skipped.
    AtOnce,
    // The opened screen holds the queue, so that two popups do not cover each other.
    OnClose,
    WithNextReply, ///< nothing was opened, and nothing asks for it
};

// The prefab is named by a pointer to a GameManager member, so the component is read at the time
// of the call. Each call makes a new instance without a parent.
template <class Presenter>
Presenter* Copy(QQmlComponent* GameManager::*prefab)
{
    return Utils::Instantiate<Presenter>(GameManager::Instance()->*prefab, nullptr);
}

// A callback that cannot be used is logged and passed over, so it does not block those behind it.
Next Skip(const Callback& callback, const QString& reason)
{
    Log::Warning("Skipped the callback " + callback.type + ": " + reason);
    return Next::AtOnce;
}

/// For what opens over the pages without holding the queue.
Next Open(std::function<void()> open)
{
    // The function may run after the callback is gone, so callers capture copies, never references
    // into it.
    AfterFirstPages(GameManager::Instance(), std::move(open));
    return Next::AtOnce;
}

Next ShowPopup(const Callback& callback, PopupType popup)
{
    Copy<CallbacksPopupScreen>(&GameManager::callbackPopup)->ShowPopup(callback, popup);
    return Next::OnClose;
}

Next OnMessage(const Callback& callback)
{
    // Reading the data unchecked is allowed here and in the other handlers, because CarryOut skips
    // a callback without it.
    const QString& ui = callback.data->ui;
    if (ui == "popup") return ShowPopup(callback, PopupType::Message);
    if (ui == "fullscreen") return ShowPopup(callback, PopupType::FullScreen);
    if (ui == "notification")
        Copy<CallbacksPopupScreen>(&GameManager::callbackPopup)->ShowNotification(callback);
    else if (ui == "panel")
        Copy<CallbackPanelMessageScreen>(&GameManager::callbackPanelMessage)->ShowMessage(callback);
    else
        return Next::WithNextReply;
    return Next::OnClose;
}

Next OnMatch(const Callback& callback)
{
    return ShowPopup(callback, PopupType::Match);
}

Next OnNotification(const Callback& callback)
{
    const Base::Data& data = *callback.data;
    // The id is what OnNotificationDelete later uses to take the notification back.
    LocalNotificationsManager::Instance()->ScheduleNotification(data.id, data.title, data.message, data.time,
                                                                data.id);
    return Next::AtOnce;
}

Next OnNotificationDelete(const Callback& callback)
{
    LocalNotificationsManager::Instance()->UnscheduleNotification(callback.data->id);
    return Next::AtOnce;
}

Next OnAdjust(const Callback& callback)
{
    try {
        // Fetching the manager is inside the try as well. An exception from one tracker drops the
        // remaining ones for this event, and the queue still moves on.
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        analytics->TrackAdjustEvent(callback.data->event_id, {}, {}, {}, {});
        analytics->TrackGAEvent(callback.data->name, 0);
        analytics->TrackFirebaseEvent(callback.data->name);
    } catch (const std::exception&) {
        // A lost analytics event is nothing to the player.
    }
    return Next::AtOnce;
}

Next OpenStoryOrSheet(const Callback& callback)
{
    bool isNumber = false;
    const int id = callback.data->id.toInt(&isNumber);
    // A text such as "abc" converts to 0, which could be looked up like any id; the check of
    // isNumber below rules that out.
    const auto* story = GameManager::GetGameData().Document().screens.homepage.GetWidgetByID(id);
    if (!isNumber || !story) return Skip(callback, "no story has the id " + callback.data->id);
    // The story is copied into the function, since the pointer leads into game data that may be
    // replaced before it runs.
    if (callback.data->ui == "story") return Open([story = *story] { UI::LaunchStory(story); });
    return Open([id] { Screens::Home::HomePageCanvas::ShowWidgetDetails(id); });
}

Next OnScreen(const Callback& callback)
{
    static const QStringList TABS{"messages", "homepage", "community", "events", "profile"};
    const QString& ui = callback.data->ui;
    if (ui == "gamesheet" || ui == "story") return OpenStoryOrSheet(callback);
    if (ui == "store")
        return Open([] { BackStackManager::Instance()->PushModal(Store::StoreScreen::Instance()); });
    if (TABS.contains(ui)) return Open([ui] { UI::TapBar::TapBarMenu::Instance()->OpenScreen(ui); });
    // A request for the login screen is passed over without a log line; other unknown names are
    // logged.
    if (ui != "login") Log::Info("@@@@ Screen not found: " + ui);
    return Next::AtOnce;
}

Next OnAd(const Callback& callback)
{
    const QString& ui = callback.data->ui;
    if (ui == "rewarded") return ShowPopup(callback, PopupType::RewardedVideo);
    // Unlike the rewarded popup, an interstitial does not hold the queue.
    if (ui == "interstitial")
        MediationManager::Instance()->ShowInterstitial();
    else
        Log::Info("@@@ Ad not found: " + ui);
    return Next::AtOnce;
}

Next OnBank(const Callback& callback)
{
    const Base::Data& data = *callback.data;
    if (data.ui == "offer") {
        // Without blocks the popup still leads to the store.
        Copy<StoreCallabcksScreen>(&GameManager::storeCallbackPopup)->ShowPopup(data.content);
        return Next::OnClose;
    }
    // Anything but an offer or a product opens nothing and leaves the queue until the next reply.
    if (data.ui != "product") return Next::WithNextReply;
    if (data.content.empty()) return Skip(callback, "it has no content");
    const auto& product = data.content.front().product;
    if (!product) return Skip(callback, "it has no product");
    // Capturing the reference by value copies the product, so it stays valid after the callback
    // has gone.
    return Open([product] { Store::StoreModalCanvas::Instance()->ShowProduct(product, CurrencyType::HARD); });
}

Next OnRefresh(const Callback& callback)
{
    GameData& gameData = GameManager::GetGameData();
    // Before the app data has arrived there is nothing to refresh, and the callback is dropped.
    if (!gameData.appData) return Next::AtOnce;
    const Base::Data& data = *callback.data;
    // A user whose id is 0 or less counts as absent, so it cannot overwrite the balances.
    if (data.user && data.user->id >= 1) {
        gameData.UpdateUserStats(data.user);
        // Every balance on screen follows at once, not at the page's next visit.
        ActionEvents::CurrencyAmountUpdated();
    }
    // Only a list that was sent replaces the old one; a refresh without products keeps those
    // already known.
    if (const auto& products = data.config.outOfCurrency.hard_currency.products)
        gameData.appData->config.outOfCurrency.hard_currency.products = products;
    return Next::AtOnce;
}

Next OnToonFX(const Callback& callback)
{
    // The animation is one shared object of the GameManager, not a copy, and it plays without
    // holding the queue.
    qobject_cast<ParticleAnimation*>(GameManager::Instance()->customParticleAnim)->Init(callback.data->image);
    return Next::AtOnce;
}

Next OnIncomingCall(const Callback& callback)
{
    Copy<PhoneCallbackScreen>(&GameManager::phoneCallbackScreen)->Init(callback);
    return Next::OnClose;
}

Next CarryOut(const Callback& callback)
{
    // Each of these may rely on the callback's data being there.
    static const QHash<QString, Next (*)(const Callback&)> HANDLERS{
        {"message", OnMessage},
        {"match", OnMatch},
        {"notification", OnNotification},
        {"notification-delete", OnNotificationDelete},
        {"adjust", OnAdjust},
        {"screen", OnScreen},
        {"ad", OnAd},
        {"bank", OnBank},
        {"refresh", OnRefresh},
        {"toonFX", OnToonFX},
        {"incoming-call", OnIncomingCall},
    };
    // For a type not in the table, value gives a null pointer, so unknown callbacks fall through
    // and are passed over.
    if (const auto handler = HANDLERS.value(callback.type))
        return callback.data ? handler(callback) : Skip(callback, "it has no data");
    // Handled outside the table because it needs no data, which the handlers above require.
    if (callback.type == "in-app-rating") InAppReviewManager::Instance()->ShowReviewDialog();
    return Next::AtOnce;
}

} // namespace

void Dispatch(const Base::Callback& callback)
{
    // The next callback is requested only after this one has been carried out, which keeps them in
    // order.
    if (CarryOut(callback) == Next::AtOnce) BackStackManager::Instance()->ConsumeOneCallback();
}

} // namespace Quillory::CallbackDispatcher
