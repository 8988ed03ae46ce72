/*
 * Connects the game to the advert service. Init reads the advert ids, passes on a stored consent
 * answer, starts the service and subscribes to its reports. From then on the reports drive the
 * loading: a closed or expired advert leads to a request for the next one, and rewarded videos are
 * also announced through the two public events. Interstitials and banners depend on the user's
 * advert profile, which is read again at each use, while rewarded videos do not.
 */
#include "integrations/ads/MediationManager.h"

#include "core/Config.h"
#include "core/GameManager.h"
#include "core/net/ErrorReporting.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::Mediation {
namespace {

using Helpers::ErrorReporting::SendMediationException;
using enum Services::AdFormat;

constexpr auto CONSENT_KEY = "_gdpr_eu_consent";
constexpr QSize BANNER_MAXIMUM_SIZE(336, 280);

// Needs the service suite to exist already, as the instance is dereferenced unchecked.
Services::AdvertService& Adverts()
{
    return *Services::Suite::Instance()->adverts;
}

const AppData::Ads& Profile()
{
    return GameManager::GetGameData().Document().userAdProfile.ads;
}

} // namespace

void MediationManager::Init()
{
    try {
        adIdBanner = Api::Config::GetString("MopubBanner_android");
        adIdInterstitial = Api::Config::GetString("MopubInterstital_android");
        adIdRewardedVideo = Api::Config::GetString("MopubRewardedVideo_android");

        // The handler is set before Start, so that a ready report cannot come before there is
        // someone to hear it.
        Adverts().OnReady.Set(this, std::bind_front(&MediationManager::HandleOnInitializedMopub, this));
        // Without a stored answer the service is told nothing; the default that EUConsent gives is
        // not passed off as the player's choice.
        if (IsEUConsentTaken()) Adverts().SetConsent(EUConsent());
        Adverts().Start();
        Adverts().LoadPlugins(RewardedVideo, adIdRewardedVideo);
        if (Profile().banner) Adverts().LoadPlugins(Banner, adIdBanner);
        if (Profile().interstitial) Adverts().LoadPlugins(Interstitial, adIdInterstitial);
        // Does nothing if the service has not started yet; HandleOnInitializedMopub asks again
        // once it is ready.
        RequestInterstitialLoad();
        SubscribeToReports();
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
    }
}

void MediationManager::SubscribeToReports()
{
    // Both parameters are generic because the reports differ in signature: a granted reward brings
    // three values, the others one.
    const auto subscribe = [this](auto& report, auto handler) {
        report.Set(this, std::bind_front(handler, this));
    };
    subscribe(Adverts().OnInterstitialDismissed, &MediationManager::HandleOnInterstitalClosed);
    subscribe(Adverts().OnInterstitialExpired, &MediationManager::HandleOnInterstitialExpired);
    subscribe(Adverts().OnRewardedVideoClosed, &MediationManager::HandleOnRewardedVideoClosed);
    subscribe(Adverts().OnRewardedVideoExpired, &MediationManager::HandleOnRewardedVideoExpired);
    subscribe(Adverts().OnRewardGranted, &MediationManager::HandleOnRewardedVideoWatched);
}

bool MediationManager::IsEUConsentTaken() const
{
    return Device::Preferences::HasKey(CONSENT_KEY);
}

bool MediationManager::EUConsent() const
{
    // A missing answer reads as 1, that is, as consent. Use IsEUConsentTaken to tell it from a
    // real yes.
    return Device::Preferences::GetInt(CONSENT_KEY, 1) == 1;
}

void MediationManager::SetEUConsent(bool value)
{
    // Stored before the service is told, so the answer is kept even if that call fails, and the
    // next Init passes it on.
    Device::Preferences::SetInt(CONSENT_KEY, value ? 1 : 0);
    // The question is asked after the service has been started.
    Engine::Guarded([value] { Adverts().SetConsent(value); });
}

bool MediationManager::ShowInterstitial()
{
    try {
        // A service that has not started or a profile without interstitials ends here, with no
        // request for a load.
        if (!Adverts().IsStarted() || !Profile().interstitial) return false;
    } catch (const std::exception& failure) {
        Log::Info(QString("@@@ Exception while showing interstitial: ") + failure.what());
        return false;
    }
    try {
        if (Adverts().Holds(Interstitial, adIdInterstitial)) {
            Adverts().Show(Interstitial, adIdInterstitial);
            return true;
        }
    } catch (const std::exception& failure) {
        // A failure to show is handled like an empty slot: it falls through to the load request
        // and gives false.
        SendMediationException(failure.what(), "Interstitial");
    }
    // The advert requested here serves a later call; this one does not wait for it.
    RequestInterstitialLoad();
    return false;
}

bool MediationManager::ShowRewardedVideo()
{
    if (!IsRewardedVideoAvailable()) return false;
    try {
        Adverts().Show(RewardedVideo, adIdRewardedVideo);
        return true;
    } catch (const std::exception& failure) {
        SendMediationException(failure.what(), "RewardVideo");
        return false;
    }
}

bool MediationManager::IsInterstitialLoaded() const
{
    try {
        // The service is asked for the advert only once it has started.
        return Adverts().IsStarted() && Adverts().Holds(Interstitial, adIdInterstitial);
    } catch (const std::exception& failure) {
        Log::Info(QString("@@@ Exception while checking interstitial: ") + failure.what());
        return false;
    }
}

bool MediationManager::IsRewardedVideoAvailable() const
{
    return Adverts().Holds(RewardedVideo, adIdRewardedVideo);
}

void MediationManager::RequestInterstitialLoad()
{
    try {
        // An interstitial that is already held is not requested again, so the many callers need
        // not check first.
        if (Adverts().IsStarted() && Profile().interstitial &&
            !Adverts().Holds(Interstitial, adIdInterstitial))
            Adverts().Request(Interstitial, adIdInterstitial, {});
    } catch (const std::exception& failure) {
        Log::Info(QString("@@@ Exception while requesting interstitial: ") + failure.what());
    }
}

void MediationManager::RequestRewardedVideoLoad()
{
    if (!IsRewardedVideoAvailable()) Adverts().Request(RewardedVideo, adIdRewardedVideo, {});
}

void MediationManager::ShowBanner()
{
    if (!Adverts().IsStarted() || !Profile().banner) return;
    // The banner is requested once; after that, showing it just makes the existing one visible
    // again.
    if (isRequested) return Adverts().SetBannerShown(adIdBanner, true);
    Adverts().RequestBanner(adIdBanner, Qt::BottomRightCorner, BANNER_MAXIMUM_SIZE);
    // Set after the request, so if that throws, the next call requests the banner again.
    isRequested = true;
}

void MediationManager::HideBanner()
{
    // The id is empty until Init has read it.
    if (Adverts().IsStarted() && Profile().banner && !adIdBanner.isEmpty())
        Adverts().SetBannerShown(adIdBanner, false);
}

void MediationManager::HandleOnInitializedMopub(const QString&)
{
    // The handler removes itself, so a later ready report does not reach it unless Init sets it
    // again.
    Adverts().OnReady.Remove(this);
    RequestInterstitialLoad();
    RequestRewardedVideoLoad();
}

void MediationManager::HandleOnInterstitalClosed(const QString&)
{
    RequestInterstitialLoad();
}

void MediationManager::HandleOnInterstitialExpired(const QString&)
{
    RequestInterstitialLoad();
}

void MediationManager::HandleOnRewardedVideoClosed(const QString&)
{
    ActionOnRewardedVideoClose();
}

void MediationManager::HandleOnRewardedVideoExpired(const QString&)
{
    RequestRewardedVideoLoad();
}

void MediationManager::HandleOnRewardedVideoWatched(const QString&, const QString&, double)
{
    ActionOnRewardedVideoFinished();
}

void MediationManager::ActionOnRewardedVideoFinished()
{
    // Listeners hear of the reward before the next video is requested. The reward and the closing
    // are separate reports, each raising its own event, so a video closed without a reward raises
    // just OnRewardedVideoClosed.
    OnRewardedVideoWatchedCompletely.Raise();
    RequestRewardedVideoLoad();
}

void MediationManager::ActionOnRewardedVideoClose()
{
    OnRewardedVideoClosed.Raise();
    RequestRewardedVideoLoad();
}

} // namespace Quillory::ThirdParty::Mediation
