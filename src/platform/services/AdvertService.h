#pragma once

#include "platform/engine/Event.h"

#include <QSize>
#include <QString>

namespace Services {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

/// What a request says about the player. By default, nothing.
struct AdTargeting {
    static constexpr double UNKNOWN_LOCATION = 99999;

    QString keywords, userDataKeywords, customId;
    double latitude = UNKNOWN_LOCATION;
    double longitude = UNKNOWN_LOCATION;
};

/// Advert mediation. Any call may throw. Every report carries its ad-unit id.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// Ends in OnReady.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetConsent(bool isGiven) = 0;
    virtual void LoadPlugins(AdFormat format, const QString& adUnitId) = 0;

    /// For interstitials and rewarded videos. Showing one uses it up.
    virtual void Request(AdFormat format, const QString& adUnitId, const AdTargeting& targeting) = 0;
    virtual bool Holds(AdFormat format, const QString& adUnitId) const = 0;
    virtual void Show(AdFormat format, const QString& adUnitId) = 0;

    virtual void RequestBanner(const QString& adUnitId, Qt::Corner corner, QSize maximumSize) = 0;
    virtual void SetBannerShown(const QString& adUnitId, bool isShown) = 0;

    Engine::Event<QString> OnReady;
    Engine::Event<QString> OnInterstitialDismissed;
    Engine::Event<QString> OnInterstitialExpired;
    Engine::Event<QString> OnRewardedVideoClosed;
    Engine::Event<QString> OnRewardedVideoExpired;
    /// With the reward's label and amount.
    Engine::Event<QString, QString, double> OnRewardGranted;
};

} // namespace Services
