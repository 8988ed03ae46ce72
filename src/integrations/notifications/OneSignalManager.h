#pragma once

#include "integrations/notifications/DeepLinkTarget.h"
#include "platform/engine/Service.h"
#include "platform/services/NotificationServices.h"

namespace Quillory::ThirdParty::Notifications {

/// Push notifications and deep links.
class OneSignalManager : public Engine::Service<OneSignalManager>, public DeepLinkTarget {
public:
    OneSignalManager() : Service("_OneSignalManager") {}

    void Init();
    void SetUserID(const QString& userId);
    void AddTag(const QString& key, const QString& value);

    /// Reports the notification to the server: at once on the home page, otherwise when the game has loaded.
    static void HandleNotificationOpened(const Services::OpenedNotification& result);
    void ProcessDeeplink(const QString& deeplinkURL);

private:
    static void Process();
    void Instance_LinkActivated(const QString& link);
    /// Links are read, but lead nowhere.
    void ProcessDeeplink() {}

    bool isInitialized = false;
    Json::Value additionalData;
    /// Owns the wait for the game to load, so that a later notification can take the place of an earlier one.
    QObject deferredReport;
};

} // namespace Quillory::ThirdParty::Notifications

namespace Quillory {
using ThirdParty::Notifications::OneSignalManager;
}
