#pragma once

#include "platform/engine/Service.h"
#include "platform/services/AdvertService.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/NotificationServices.h"
#include "platform/services/ReviewService.h"
#include "platform/services/SocialService.h"

#include <memory>

namespace Services {

/// The outside services of this run, filled in before the first scene is loaded.
///
/// Each of them reports on the main thread, and never inside the call that asked.
class Suite : public Engine::Service<Suite> {
public:
    Suite() : Service("_Services") {}

    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<PushService> push;
    std::shared_ptr<LocalNotificationService> localNotifications;
    std::shared_ptr<DeepLinkReceiver> deepLinks;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<GameAnalyticsService> gameAnalytics;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<ReviewService> review;
};

/// Makes a service's report in the next frame, unless the application has ended by then.
void ReportLater(std::function<void()> report);

} // namespace Services
