/*
 * Starts push notifications and listens for deep links, two paths that share only the wait for the
 * game to load. An opened notification is stored in `additionalData` and reported by Process, at
 * once or after loading; a link goes through Read into `keyword` and `id`. SetUserID and AddTag
 * call Init themselves when it has not run.
 */
#include "integrations/notifications/OneSignalManager.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/Shell.h"
#include "integrations/notifications/OpenReport.h"
#include "platform/device/Log.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::Notifications {

using ActionEvents::OnGameLoadedCompletely;
using Services::Suite;

void OneSignalManager::Init()
{
    Suite::Instance()->push->Start(Api::Config::GetString("oneSignalAppId"), HandleNotificationOpened);
    Suite::Instance()->push->ShowWhileInFront();
    // Set only after Start has returned, so a Start that throws leaves the next SetUserID or
    // AddTag to try again.
    isInitialized = true;
    Suite::Instance()->deepLinks->Subscribe(this,
                                            [this](const QString& link) { Instance_LinkActivated(link); });
}

void OneSignalManager::SetUserID(const QString& userId)
{
    if (!isInitialized) Init();
    try {
        Suite::Instance()->push->SetExternalUserId(userId);
    } catch (const Engine::InvalidOperation&) {
        // A service that is not ready for the id must not hold up the sign-in.
    }
}

void OneSignalManager::AddTag(const QString& key, const QString& value)
{
    if (!isInitialized) Init();
    Suite::Instance()->push->SendTag(key, value);
}

void OneSignalManager::HandleNotificationOpened(const Services::OpenedNotification& result)
{
    OneSignalManager* manager = Instance();
    manager->additionalData = result.additionalData;
    // Process reads `additionalData` when it runs, so an earlier wait left in place would report
    // this newer notification a second time. The wait of ProcessDeeplink is keyed on the manager
    // itself and stays.
    OnGameLoadedCompletely.Remove(&manager->deferredReport);
    if (Shell::Instance()->IsHomeOnTop())
        Process();
    else
        OnGameLoadedCompletely.AddOnce(&manager->deferredReport, Process);
}

void OneSignalManager::Process()
{
    if (const auto notificationId = Json::AsText(Json::Member(Instance()->additionalData, "id")))
        ReportOpened(Instance(), *notificationId, "@@@@@@@@@ Push Notification -> ON OPEN... ");
}

void OneSignalManager::Instance_LinkActivated(const QString& link)
{
    Log::Info("@@@ Deep linking received.... ");
    ProcessDeeplink(link);
}

void OneSignalManager::ProcessDeeplink(const QString& deeplinkURL)
{
    if (!Read(deeplinkURL)) return;
    Log::Info(QString("Deeplink ID = %1 for %2").arg(id).arg(keyword));
    if (MustWaitForHome()) OnGameLoadedCompletely.AddOnce(this, [this] { ProcessDeeplink(); });
}

} // namespace Quillory::ThirdParty::Notifications
