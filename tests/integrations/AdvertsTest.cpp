/*
 * Drives the mediation manager and the rewarded video against a fake advert service that records
 * calls as text and raises reports on demand. Start configures the ad units, launches, signs in
 * with an ad profile and initialises the manager; a test then acts, lets pending work finish with
 * Settle and compares the calls made since the last TakeCalls. Methods named in service.failing
 * fail until that list is changed.
 */
#include "integrations/ads/MediationManager.h"
#include "integrations/ads/RewardedVideo.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Adverts : public GameTest {
protected:
    /// A new run in which the service has started and has had the time to load.
    void Start(const QString& profile = R"({"interstitial": true})")
    {
        options.config = {{"MopubBanner_android", "B"},
                          {"MopubInterstital_android", "I"},
                          {"MopubRewardedVideo_android", "V"}};
        Launch();
        SignIn(R"({"userAdProfile": {"ads": )" + profile + "}}");
        // Drops what launching and signing in recorded, so the lists in the tests begin with the
        // calls of Init.
        service.calls.clear();
        Manager().Init();
        Settle();
    }

    static MediationManager& Manager() { return *MediationManager::Instance(); }
    QStringList TakeCalls() { return std::exchange(service.calls, {}); }
    bool Watch()
    {
        return WatchRewardedVideo(&owner, [this] { ++rewards; });
    }

    FakeAdverts& service = services.adverts;
    QObject owner;
    int rewards = 0;
};

TEST_F(Adverts, LoadsWhatTheProfileAllowsAndAlwaysAVideo)
{
    Start(R"({"interstitial": true, "banner": true})");
    // The video unit is loaded although the profile names no video. The banner's request waits for
    // the first ShowBanner; after hiding, the second one shows the same banner without a new
    // request.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Start", "LoadPlugins video V", "LoadPlugins banner B",
                            "LoadPlugins interstitial I", "Request interstitial I", "Request video V"));
    Manager().ShowBanner();
    Manager().HideBanner();
    Manager().ShowBanner();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("RequestBanner B bottom-right 336x280", "HideBanner B", "ShowBanner B"));

    Start("{}");
    EXPECT_FALSE(Manager().ShowInterstitial());
    Manager().ShowBanner();
    EXPECT_THAT(TakeCalls(), ElementsAre("Start", "LoadPlugins video V", "Request video V"));
}

TEST_F(Adverts, EachReportAsksForTheNextAdvertOnceHoweverOftenThePlayerSignedIn)
{
    Start();
    Manager().Init();
    Settle();
    TakeCalls();

    // Two reports must give two requests. If the second Init had connected the handlers again,
    // there would be four.
    service.OnInterstitialDismissed.Raise("I");
    service.OnInterstitialExpired.Raise("I");
    EXPECT_EQ(TakeCalls(), QStringList(2, "Request interstitial I"));
    service.OnRewardedVideoExpired.Raise("V");
    service.FinishVideo(true);
    EXPECT_EQ(TakeCalls(), QStringList(3, "Request video V"));
    service.OnReady.Raise({});
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Adverts, AnInterstitialThatIsMissingOrFailsIsRequestedAgain)
{
    Start();
    TakeCalls();
    // The request made in Start got no advert, so showing fails and asks anew; this time the
    // request is filled.
    service.hasFill = true;
    EXPECT_FALSE(Manager().ShowInterstitial());
    EXPECT_THAT(TakeCalls(), ElementsAre("Request interstitial I"));
    Settle();
    EXPECT_TRUE(Manager().IsInterstitialLoaded());

    service.failing = {"Show"};
    EXPECT_FALSE(Manager().ShowInterstitial());
    EXPECT_THAT(TakeCalls(), ElementsAre("Show interstitial I", "Request interstitial I"));
    Settle();

    // The check for a started service itself fails here. The manager catches that, logs it and
    // answers false, and the advert can still be shown once the service answers again.
    service.failing = {"IsStarted"};
    EXPECT_FALSE(Manager().ShowInterstitial());
    EXPECT_FALSE(Manager().IsInterstitialLoaded());
    EXPECT_TRUE(Logged("@@@ Exception while showing interstitial: IsStarted failed"));

    service.failing.clear();
    EXPECT_TRUE(Manager().ShowInterstitial());
    EXPECT_EQ(service.interstitialsShown, 1);
}

TEST_F(Adverts, AServiceThatCannotStartLeavesTheGameWithoutAdverts)
{
    service.hasFill = true;
    service.failing = {"Start"};
    Start();
    EXPECT_TRUE(Logged("Start failed"));
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(Manager().ShowInterstitial());
}

TEST_F(Adverts, OnlyTheFirstReportOnAViewersOwnVideoCounts)
{
    service.hasFill = true;
    Start();

    ASSERT_TRUE(Watch());
    EXPECT_FALSE(Watch()) << "the video is used up";
    // The first report closes this viewing without a reward, so a reward granted afterwards is
    // ignored.
    service.FinishVideo(false);
    service.OnRewardGranted.Raise("V", "late", 1);
    EXPECT_EQ(rewards, 0);
    Settle();

    service.failing = {"Show"};
    EXPECT_FALSE(Watch());
    service.failing.clear();
    Manager().RequestRewardedVideoLoad();
    Settle();

    ASSERT_TRUE(Watch());
    service.FinishVideo(true);
    service.FinishVideo(true);
    EXPECT_EQ(rewards, 1);
    Settle();

    // The callback is tied to its owner's life: once that is gone, finishing the video leaves the
    // count at 1.
    auto leaver = std::make_unique<QObject>();
    ASSERT_TRUE(WatchRewardedVideo(leaver.get(), [this] { ++rewards; }));
    leaver.reset();
    service.FinishVideo(true);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, AConsentAnswerIsKeptAndHandedToTheService)
{
    Start();
    EXPECT_FALSE(Manager().IsEUConsentTaken());
    EXPECT_TRUE(Manager().EUConsent());
    Manager().SetEUConsent(false);
    EXPECT_THAT(TakeCalls().filter("SetConsent"), ElementsAre("SetConsent no"));

    // A second launch finds the stored answer, and the service hears it before it starts.
    Start();
    EXPECT_TRUE(Manager().IsEUConsentTaken());
    EXPECT_FALSE(Manager().EUConsent());
    EXPECT_THAT(TakeCalls().mid(0, 2), ElementsAre("SetConsent no", "Start"));
}

} // namespace
} // namespace Quillory::Testing
