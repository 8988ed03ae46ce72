#pragma once

#include <QObject>

namespace Quillory::ThirdParty::Notifications {

/// Tells the server that the player opened that notification, and logs its reply after `logPrefix`.
void ReportOpened(const QObject* owner, const QString& notificationId, const QString& logPrefix);

} // namespace Quillory::ThirdParty::Notifications
