#pragma once

#include "integrations/notifications/DeepLinkTarget.h"
#include "platform/engine/Service.h"
#include "platform/services/AnalyticsServices.h"

namespace Quillory::ThirdParty::Analytics {

/// Starts attribution, game analytics and analytics, and forwards events to them.
class AnalyticsManager : public Engine::Service<AnalyticsManager>, public Notifications::DeepLinkTarget {
public:
    AnalyticsManager() : Service("_AnalyticsManager") {}

    void Init();

    /// The attribution service's device id; none while it has not assigned one.
    std::optional<QString> GetAdjustID() const;

    /// A pair whose key is empty is left out.
    void TrackAdjustEvent(const QString& eventToken, const QString& key1, const QString& val1,
                          const QString& key2, const QString& val2);
    /// A value of 0 stands for none.
    void TrackGAEvent(const QString& eventName, double eventValue);
    void TrackGAAds(Services::AdAction adStatus, Services::AdKind adType);
    /// Dropped until the analytics service has found its dependencies.
    void TrackFirebaseEvent(const QString& eventName);

    void DeferredDeeplinkCallback(const QString& deeplinkURL);
    void ProcessDeeplink(const QString& deeplinkURL) { DeferredDeeplinkCallback(deeplinkURL); }

private:
    void StartAttribution();
    void OnDependenciesChecked(const Services::DependencyStatus& status);
    /// Links are read, but lead nowhere.
    void ProcessDeeplink() {}

    bool isFirebaseInit = false;
};

} // namespace Quillory::ThirdParty::Analytics

namespace Quillory {
using ThirdParty::Analytics::AnalyticsManager;
}
