#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Service.h"

namespace Quillory::ThirdParty::Mediation {

/// Keeps an interstitial and a rewarded video loaded, as far as the user's advert profile allows, and shows
/// them. To reward a video, use WatchRewardedVideo (RewardedVideo.h) rather than the events.
class MediationManager : public Engine::Service<MediationManager> {
public:
    MediationManager() : Service("_MediationManager") {}

    Engine::Event<> OnRewardedVideoWatchedCompletely;
    Engine::Event<> OnRewardedVideoClosed;

    /// After each sign-in. When it fails, the game runs without adverts.
    void Init();

    /// Whether the consent question has been answered.
    bool IsEUConsentTaken() const;
    /// True until the player refuses.
    bool EUConsent() const;
    void SetEUConsent(bool value);

    /// These two give whether an advert began to show.
    bool ShowInterstitial();
    bool ShowRewardedVideo();

    bool IsInterstitialLoaded() const;
    bool IsRewardedVideoAvailable() const;
    void RequestInterstitialLoad();
    void RequestRewardedVideoLoad();

    void ShowBanner();
    void HideBanner();

private:
    void SubscribeToReports();

    void HandleOnInitializedMopub(const QString& adUnitId);
    void HandleOnInterstitalClosed(const QString& adUnitId);
    void HandleOnInterstitialExpired(const QString& adUnitId);
    void HandleOnRewardedVideoClosed(const QString& adUnitId);
    void HandleOnRewardedVideoExpired(const QString& adUnitId);
    void HandleOnRewardedVideoWatched(const QString& adUnitId, const QString& label, double amount);
    void ActionOnRewardedVideoFinished();
    void ActionOnRewardedVideoClose();

    QString adIdBanner, adIdInterstitial, adIdRewardedVideo;
    bool isRequested = false; ///< a banner
};

} // namespace Quillory::ThirdParty::Mediation

namespace Quillory {
using ThirdParty::Mediation::MediationManager;
}
