/*
 * Keeps reminders in a queue while the game is in front and hands them to the device when focus is
 * lost. When focus returns, the notification that opened the game is reported first, then Init
 * cancels what is pending and empties the queue. Reminders must therefore be scheduled anew after
 * a return.
 */
#include "integrations/notifications/LocalNotificationsManager.h"

#include "core/TextUtils.h"
#include "integrations/notifications/OpenReport.h"
#include "platform/engine/Scene.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::Notifications {
namespace {

Services::LocalNotificationService& Facility()
{
    return *Services::Suite::Instance()->localNotifications;
}

} // namespace

LocalNotificationsManager::LocalNotificationsManager() : Service("_LocalNotificationsManager")
{
    Engine::Scene::Instance()->OnFocus.Add(this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void LocalNotificationsManager::Init()
{
    Facility().Initialize(/*cancelPending=*/true);
    notificationsToSchedule.clear();
}

void LocalNotificationsManager::ScheduleNotification(const QString& id, const QString& title,
                                                     const QString& body, int seconds,
                                                     const QString& customData)
{
    // The first entry for an id wins; to change one, call UnscheduleNotification before scheduling
    // it again.
    if (seconds <= 0 || std::ranges::count(notificationsToSchedule, id, &Entry::first) > 0) return;
    notificationsToSchedule.emplace_back(id, Notification{title, body, seconds, customData});
}

void LocalNotificationsManager::UnscheduleNotification(const QString& id)
{
    // This reaches the queue alone; what Send has already handed over is cancelled by Init.
    std::erase_if(notificationsToSchedule, [&id](const Entry& entry) { return entry.first == id; });
}

void LocalNotificationsManager::Process()
{
    const QString customData = Facility().OpenedFrom();
    // The custom data doubles as the notification id in the report, so a reminder without any is
    // not reported.
    if (!Utils::IsBlank(customData))
        ReportOpened(this, customData, "@@@@@@@@@ Local Notification -> ON OPEN... ");
}

void LocalNotificationsManager::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) {
        Process();
        Init();
        return;
    }
    for (const auto& [id, notification] : notificationsToSchedule)
        Facility().Send({.title = notification.title,
                         .text = notification.message,
                         .delaySeconds = notification.seconds,
                         .smallIcon = "icon_small",
                         .largeIcon = "icon_large",
                         .customData = notification.customData});
}

} // namespace Quillory::ThirdParty::Notifications
