#pragma once

#include "platform/services/AnalyticsServices.h"

namespace Services {

/// Attribution and both kinds of analytics on a desktop, which has nowhere to send an event. As a stand-in it
/// writes each to the log.
class DesktopAnalytics : public AttributionService, public GameAnalyticsService, public AnalyticsService {
public:
    DesktopAnalytics(QString deferredLink, bool isStandIn)
        : deferredLink(std::move(deferredLink)), isStandIn(isStandIn)
    {
    }

    void Start(AttributionConfig config) override;
    std::optional<QString> DeviceId() const override { return std::nullopt; }
    void TrackEvent(const QString& token, const Parameters& callbackParameters) override;

    void Start() override {}
    void TrackDesignEvent(const QString& name, std::optional<double> value) override;
    void TrackAdEvent(AdAction action, AdKind kind, const QString& network,
                      const QString& placement) override;

    void CheckDependencies(std::function<void(const DependencyStatus&)> done) override;
    void LogEvent(const QString& name) override;

private:
    void Write(const QString& event) const;

    QString deferredLink;
    const bool isStandIn;
};

} // namespace Services
