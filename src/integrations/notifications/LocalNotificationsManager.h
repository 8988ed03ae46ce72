#pragma once

#include "platform/engine/Service.h"

#include <vector>

namespace Quillory::ThirdParty::Notifications {

/// The reminders that the server asks for. They are handed to the device when the player leaves, and
/// cancelled and forgotten when the player comes back.
class LocalNotificationsManager : public Engine::Service<LocalNotificationsManager> {
public:
    struct Notification {
        QString title, message;
        int seconds = 0; ///< from the moment the player leaves
        QString customData;
    };

    LocalNotificationsManager();

    void Init();
    /// Ignored without a delay, and for an id that is already queued.
    void ScheduleNotification(const QString& id, const QString& title, const QString& body, int seconds,
                              const QString& customData);
    void UnscheduleNotification(const QString& id);

    /// Tells the server which notification the application was opened from, if any.
    void Process();

private:
    using Entry = std::pair<QString, Notification>;

    void OnApplicationFocus(bool hasFocus);

    std::vector<Entry> notificationsToSchedule;
};

} // namespace Quillory::ThirdParty::Notifications

namespace Quillory {
using ThirdParty::Notifications::LocalNotificationsManager;
}
