/*
 * Sends the report as a GET call whose address carries the notification id; the reply only goes to
 * the log, so callers learn nothing of the outcome.
 */
#include "integrations/notifications/OpenReport.h"

#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"

namespace Quillory::ThirdParty::Notifications {

void ReportOpened(const QObject* owner, const QString& notificationId, const QString& logPrefix)
{
    ClientServerManager::SendServerCall<QString>(
        owner, {.Uri = RestApi::GetAPI_Notification(notificationId), .Method = "GET"},
        [logPrefix](const QString& body, int) { Log::Info(logPrefix + body); });
}

} // namespace Quillory::ThirdParty::Notifications
