/*
 * Checks how the analytics manager sets up its services and forwards events to them, and how the
 * review manager requests and launches the store's dialog. Fakes record the calls as lines of
 * text. Init begins a dependency check that finishes later, so events for Firebase get through
 * once Settle has run.
 */
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/review/InAppReviewManager.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using Services::AttributionConfig;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public GameTest {
protected:
    static AnalyticsManager& Manager() { return *AnalyticsManager::Instance(); }

    FakeAnalytics& service = services.analytics;
};

TEST_F(Analytics, OnlyDevelopmentModeUsesTheSandbox)
{
    using enum AttributionConfig::Environment;
    using enum AttributionConfig::LogLevel;
    for (const bool isDevMode : {false, true}) {
        options.config = {{"devMode", isDevMode ? "true" : "false"}, {"adjust_appKey", "key"}};
        Launch();
        Manager().Init();
        ASSERT_TRUE(service.attribution);
        EXPECT_EQ(service.attribution->appToken, "key");
        EXPECT_EQ(service.attribution->environment, isDevMode ? Sandbox : Production);
        EXPECT_EQ(service.attribution->logLevel, isDevMode ? Verbose : Suppressed);
        EXPECT_TRUE(service.isGameAnalyticsStarted);
    }
}

TEST_F(Analytics, EventsLeaveOutWhatIsEmptyAndNamedOnesWaitForTheDependencies)
{
    Manager().Init();
    // An event sent before the dependency check is through is dropped, not queued: the list below
    // has no early.
    Manager().TrackFirebaseEvent("early");
    Settle();
    Manager().TrackFirebaseEvent("late");
    Manager().TrackGAEvent("plain", 0);
    Manager().TrackGAEvent("valued", 2.5);
    // Parameters come as pairs of key and value. An empty key drops its value, so lost vanishes,
    // while an empty value keeps its key as a=.
    Manager().TrackAdjustEvent("t1", "", "lost", "b", "2");
    Manager().TrackAdjustEvent("t2", "a", "", "b", "2");
    EXPECT_THAT(service.calls,
                ElementsAre("LogEvent late", "TrackDesignEvent plain", "TrackDesignEvent valued=2.5",
                            "TrackEvent t1 b=2", "TrackEvent t2 a= b=2"));
}

TEST_F(Analytics, MissingDependenciesSwitchNamedEventsOff)
{
    service.dependencies = {false, "Outdated"};
    Manager().Init();
    Settle();
    Manager().TrackFirebaseEvent("lost");
    EXPECT_THAT(service.calls, IsEmpty());
    EXPECT_TRUE(Logged("dependencies: Outdated"));
}

TEST_F(Analytics, TheLinkOfTheCommandLineIsTheDeferredLinkOnce)
{
    options.link = "quillory://match_15";
    Launch();
    Manager().Init();
    // A repeated Init must not report the link again; match_15 is split into the keyword match and
    // the id 15.
    Manager().Init();
    Settle();
    EXPECT_EQ(Manager().keyword, "match");
    EXPECT_EQ(LogLines().filter("Adjust Deeplink ID = 15").size(), 1);
}

using Review = GameTest;

TEST_F(Review, IsLaunchedOnlyWithTheStoresLeaveAndErrorsAreLogged)
{
    // A failed request ends the flow: the first dialog adds one RequestFlow and no LaunchFlow. The
    // second gets as far as launching with the ticket it was given.
    services.review.requestError = "Busy";
    InAppReviewManager::Instance()->ShowReviewDialog();
    Settle();
    EXPECT_TRUE(Logged("@@@ Error while requesting Review flow: Busy"));

    services.review.requestError.reset();
    services.review.launchError = "Refused";
    InAppReviewManager::Instance()->ShowReviewDialog();
    Settle();
    EXPECT_THAT(services.review.calls, ElementsAre("RequestFlow", "RequestFlow", "LaunchFlow ticket"));
    EXPECT_TRUE(Logged("@@@ Error while launching Review flow: Refused"));
}

} // namespace
} // namespace Quillory::Testing
