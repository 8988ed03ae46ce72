/*
 * Fills the suite with services that answer on the device itself, so the advert, sign-in and
 * review paths can run to their end without an outside one. Answers come late, as from a real
 * service: through ReportLater directly, or through StandInDialog, which reports the same way.
 * State lives in these objects alone: the adverts held, the access token and the one app link.
 */
#include "integrations/standins/StandInServices.h"

#include "integrations/standins/StandInDialog.h"
#include "platform/services/AbsentServices.h"

#include <set>

namespace Quillory::ThirdParty::StandIns {
namespace {

using namespace Services;

constexpr auto ADVERT_LAYOUT = "StandInAdvertLayout.qml";
constexpr auto QUESTION_LAYOUT = "StandInQuestionLayout.qml";

// Adverts leave out the accept key, as the countdown accepts them.
const StandInDialog::TextKeys VIDEO{"STAND_IN_ADVERT_TITLE", "STAND_IN_VIDEO_TEXT"};
const StandInDialog::TextKeys INTERSTITIAL{"STAND_IN_ADVERT_TITLE", "STAND_IN_INTERSTITIAL_TEXT"};
const StandInDialog::TextKeys SIGN_IN{"STAND_IN_SIGN_IN_TITLE", "STAND_IN_SIGN_IN_TEXT",
                                      "STAND_IN_SIGN_IN_ACCEPT"};
const StandInDialog::TextKeys REVIEW{"STAND_IN_REVIEW_TITLE", "STAND_IN_REVIEW_TEXT",
                                     "STAND_IN_REVIEW_ACCEPT"};

/// Has an interstitial or a video for every request, and no banners.
class StandInAdverts : public AbsentAdverts {
public:
    void Request(AdFormat format, const QString&, const AdTargeting&) override
    {
        // The set holds one advert for each format, whatever the ad unit, so repeated requests do
        // not add up. Holds answers no until this report has run.
        ReportLater([this, format] { held.insert(format); });
    }
    bool Holds(AdFormat format, const QString&) const override { return held.contains(format); }

    void Show(AdFormat format, const QString& adUnitId) override
    {
        // Showing uses the advert up, so another Request must come before the next Show. With none
        // held, the call goes to the base class.
        if (held.erase(format) == 0) return AbsentAdverts::Show(format, adUnitId);
        format == AdFormat::RewardedVideo ? ShowVideo(adUnitId) : ShowInterstitial(adUnitId);
    }

private:
    static constexpr int VIDEO_SECONDS = 5;
    static constexpr int INTERSTITIAL_SECONDS = 3;

    void ShowVideo(const QString& adUnitId)
    {
        StandInDialog::Open(ADVERT_LAYOUT, VIDEO, [this, adUnitId](bool isWatchedOut) {
            // The reward is raised before the closing, since WatchRewardedVideo goes by the first
            // report. Dismissing with the back key raises only the closing.
            if (isWatchedOut) Engine::Guarded([&] { OnRewardGranted.Raise(adUnitId, "reward", 1); });
            OnRewardedVideoClosed.Raise(adUnitId);
        })->CountDown(VIDEO_SECONDS);
    }

    void ShowInterstitial(const QString& adUnitId)
    {
        StandInDialog::Open(ADVERT_LAYOUT, INTERSTITIAL, [this, adUnitId](bool) {
            OnInterstitialDismissed.Raise(adUnitId);
        })->CountDown(INTERSTITIAL_SECONDS);
    }

    std::set<AdFormat> held;
};

/// A network with one member and no feed. Every installation gets the same profile, as one person's
/// phones would.
class StandInSocial : public AbsentSocial {
public:
    explicit StandInSocial(QString appLink) : appLink(std::move(appLink)) {}

    void Start(std::function<void()> done) override
    {
        ReportLater([this, done] {
            // Set before `done` runs, as FBManager::InitCallback asks IsStarted right away.
            isStarted = true;
            done();
        });
    }
    bool IsStarted() const override { return isStarted; }

    bool IsSignedIn() const override { return token.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return token; }
    void SignOut() override { token.reset(); }

    void SignIn(const QStringList&, Completion done) override
    {
        StandInDialog::Open(QUESTION_LAYOUT, SIGN_IN, [this, done](bool isAccepted) {
            // The token has to be there before `done` runs, because FBManager's callbacks ask for
            // it at once. A refusal leaves the token as it was.
            if (isAccepted) token = AccessToken{"stand-in-access-token", USER_ID};
            done(SocialResult{.isCancelled = !isAccepted});
        });
    }

    void Query(const QString&, Completion done) override
    {
        const Json::Value profile = {
            {"id", USER_ID}, {"name", "Robin Reader"}, {"email", "robin@example.com"}};
        // The raw text has to be filled too: FBManager::HandleResult reads the values only when it
        // is not empty.
        ReportLater([done, result = SocialResult{.rawText = Json::Compact(profile), .values = profile}] {
            done(result);
        });
    }

    void FetchDeferredAppLink(std::function<void(const QString&)> done) override
    {
        // The link is given out once; a later fetch gets an empty address, in which
        // FBManager::DeepLinkCallback finds no game.
        ReportLater([done, address = std::exchange(appLink, {})] { done(address); });
    }

private:
    static constexpr auto USER_ID = "100200300";

    QString appLink;
    bool isStarted = false;
    std::optional<AccessToken> token;
};

class StandInReview : public ReviewService {
public:
    void RequestFlow(std::function<void(const Error&, const ReviewInfo&)> done) override
    {
        ReportLater([done] { done(std::nullopt, {}); });
    }

    // A store does not tell what the player did with its dialog.
    void LaunchFlow(const ReviewInfo&, std::function<void(const Error&)> done) override
    {
        StandInDialog::Open(QUESTION_LAYOUT, REVIEW, [done](bool) { done(std::nullopt); });
    }
};

} // namespace

void Install(Suite& suite, const QString& deferredAppLink)
{
    suite.adverts = std::make_shared<StandInAdverts>();
    suite.social = std::make_shared<StandInSocial>(deferredAppLink);
    // InAppReviewManager keeps the review pointer from its construction, so Install has to come
    // before that.
    suite.review = std::make_shared<StandInReview>();
}

} // namespace Quillory::ThirdParty::StandIns
