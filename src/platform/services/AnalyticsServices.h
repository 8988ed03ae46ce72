/*
 * Interfaces for attribution and two kinds of analytics, with the values they take. One class can
 * implement all three, as DesktopAnalytics does: the two Start methods differ in their parameters
 * and so remain separate overrides.
 */
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Services {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Suppressed };

    QString appToken;
    Environment environment = Environment::Production;
    bool allowSuppressedLog = false;
    LogLevel logLevel = LogLevel::Suppressed;
    bool opensDeferredLinks = false;
    // May be empty, so an implementation has to test it before the call.
    std::function<void(const QString& address)> onDeferredLink;
};

/// Which campaign an installation came from.
class AttributionService {
public:
    using Parameters = QList<std::pair<QString, QString>>;

    virtual ~AttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// None until the service has assigned one.
    virtual std::optional<QString> DeviceId() const = 0;
    // The parameters are a list of pairs, so they keep their order and a key may occur twice.
    virtual void TrackEvent(const QString& token, const Parameters& callbackParameters) = 0;
};

// DesktopAnalytics logs the numeric values of both enums, so reordering the enumerators changes
// what its lines mean.
enum class AdAction { Clicked, Shown, FailedToShow, RewardReceived, Requested, Loaded };
enum class AdKind { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;

    virtual void Start() = 0;
    // No value is different from 0: DesktopAnalytics adds " = 0" for the latter and nothing for
    // the former.
    virtual void TrackDesignEvent(const QString& name, std::optional<double> value) = 0;
    virtual void TrackAdEvent(AdAction action, AdKind kind, const QString& network,
                              const QString& placement) = 0;
};

struct DependencyStatus {
    bool isAvailable = false;
    QString name;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CheckDependencies(std::function<void(const DependencyStatus&)> done) = 0;
    virtual void LogEvent(const QString& name) = 0;
};

} // namespace Services
