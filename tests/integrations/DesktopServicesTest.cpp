#include "integrations/ads/MediationManager.h"
#include "integrations/ads/RewardedVideo.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/review/InAppReviewManager.h"
#include "integrations/social/FBManager.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;

class DesktopServices : public GameTest {
protected:
    void Start(bool localServices)
    {
        options.localServices = localServices;
        // An empty set puts no fakes in; like localServices, it has to be set before Launch.
        options.replaceServices = {};
        Launch();
        SignIn(R"({"userAdProfile": {"ads": {"interstitial": true}}})");
        // Connected before Init so that the report of the start cannot be missed.
        FBManager::Instance()->OnFacebookInitialized.Add(&owner,
                                                         [this](bool value) { isSocialStarted = value; });
        FBManager::Instance()->Init();
        AnalyticsManager::Instance()->Init();
        MediationManager::Instance()->Init();
        Settle();
    }

    bool Watch()
    {
        return WatchRewardedVideo(&owner, [this] { ++rewards; });
    }

    static void TrackEvents()
    {
        AnalyticsManager::Instance()->TrackAdjustEvent("level_up", "n", "2", "", "");
        AnalyticsManager::Instance()->TrackGAEvent("level_up", 0);
        AnalyticsManager::Instance()->TrackFirebaseEvent("level_up");
    }

    QObject owner;
    // Empty until a report arrives, which tells a service that said no from one that said nothing.
    std::optional<bool> isSocialStarted;
    int rewards = 0;
};

TEST_F(DesktopServices, EachThatIsAbsentSaysSoAndTheGameGoesOn)
{
    Start(false);
    EXPECT_EQ(isSocialStarted, false);
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(MediationManager::Instance()->ShowInterstitial());
    InAppReviewManager::Instance()->ShowReviewDialog();
    TrackEvents();
    Settle();
    EXPECT_TRUE(Logged("@@@ Error while requesting Review flow: StoreNotFound"));
    EXPECT_FALSE(Logged("level_up"));
}

TEST_F(DesktopServices, TheStandInVideoRewardsOnlyThoseWhoWatchItOut)
{
    Start(true);
    ASSERT_TRUE(Watch());
    // Closing at 4.5 seconds is too early for a reward, and the further 10 show that none follows
    // late. The next viewing lasts 5.5, pays once and closes by itself.
    Advance(4.5);
    EXPECT_TRUE(Shows("STAND-IN"));
    Click("Close");
    Advance(10);
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(Watch());
    Advance(5.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shows("StandInAdvert"));

    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(MediationManager::Instance()->ShowInterstitial());
        Advance(3.5);
        EXPECT_FALSE(Shows("StandInAdvert"));
    }
    EXPECT_EQ(rewards, 1);
}

TEST_F(DesktopServices, TheTopStandInTakesAllInputUntilItCloses)
{
    Start(true);
    QQuickItem* page = Create("MouseArea { anchors.fill: parent; property int taps; onClicked: ++taps }");
    int backPresses = 0;
    Engine::Scene::Instance()->OnBackKey.Add(page, [&] { ++backPresses; });
    // The question opens first and the advert covers it, so the loop closes the advert, then the
    // question.
    InAppReviewManager::Instance()->ShowReviewDialog();
    Settle();
    ASSERT_TRUE(Watch());

    for (const char* top : {"StandInAdvert", "StandInQuestion"}) {
        ASSERT_TRUE(Shows(top));
        ClickAt({0.02, 0.98});
        PressBack();
        EXPECT_FALSE(Shows(top));
    }
    EXPECT_EQ(page->property("taps").toInt() + backPresses, 0);

    // With both gone, one tap and one back press reach the page, which makes 2.
    ClickAt({0.02, 0.98});
    PressBack();
    Advance(10);
    EXPECT_EQ(page->property("taps").toInt() + backPresses, 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(DesktopServices, TheStandInSignInIsCancelledOrGivesAProfileAndTheLink)
{
    options.link = "quillory://open?game=3";
    Start(true);
    QStringList events;
    FBManager* social = FBManager::Instance();
    social->OnFacebookProfileError.Add(&owner, [&](int, const QString& message) { events.append(message); });
    social->OnFacebookProfileLoaded.Add(&owner,
                                        [&](auto, auto, auto, const QString& name) { events.append(name); });
    social->GetAppLinks(&owner, [&](const auto& game) { events.append(game.value_or("none")); });

    for (const char* button : {"Cancel", "Use the sample profile"}) {
        social->LoginWithReadPerm(true);
        Settle();
        Click(button);
        Settle();
        EXPECT_FALSE(Shows("StandInQuestion"));
    }
    EXPECT_THAT(events, ElementsAre("3", "User Cancelled.", "Robin Reader"));
}

TEST_F(DesktopServices, TheAnalyticsStandInsLogALineForEachEvent)
{
    Start(true);
    TrackEvents();
    // The value 0 and the empty second pair leave no trace in the lines.
    EXPECT_THAT(LogLines().filter("level_up"),
                ElementsAre("Stand-in: attribution event level_up n=2", "Stand-in: design event level_up",
                            "Stand-in: analytics event level_up"));
}

} // namespace
} // namespace Quillory::Testing
