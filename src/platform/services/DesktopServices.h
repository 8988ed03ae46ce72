#pragma once

#include "platform/services/Suite.h"

namespace Services {

/// What a desktop has in place of a phone's notifications and links.
struct DesktopLaunch {
    QString push; ///< the data of an opened push notification, as JSON
    QString link;
    QString busAddress;      ///< of the D-Bus with the notification service; empty for none
    bool logsEvents = false; ///< stand in for analytics and attribution with a log line for each event
};

/// Fills the suite for a desktop. A service that it lacks says so by its own means.
void InstallDesktopServices(Suite& suite, const DesktopLaunch& launch);

} // namespace Services
