/*
 * Tests the Facebook manager against a fake social service. Start connects handlers that turn
 * reports into short texts and then calls Init; TakeEvents settles and hands over the texts since
 * the last look, while service.calls shows what was asked of the service. Sign-in, app links and
 * shares all depend on a service that has started.
 */
#include "core/DeviceUtils.h"
#include "integrations/social/FBManager.h"
#include "platform/device/Log.h"
#include "platform/engine/Scene.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using Services::FeedShare;
using Services::SocialResult;
using testing::ElementsAre;
using testing::IsEmpty;

class Social : public GameTest {
protected:
    /// `isRunningBefore`: the manager is made while the service runs already.
    void Start(bool isRunningBefore = false)
    {
        // The splash screen starts the service at every launch.
        service.calls.clear();
        Launch();
        if (isRunningBefore) {
            Settle();
            // Deleting the manager lets the next Instance call make a fresh one, which then meets
            // a service that is already running.
            delete FBManager::Instance();
            service.calls.clear();
        }
        Manager().OnFacebookInitialized.Add(
            &owner, [this](bool isStarted) { events.append(isStarted ? "started" : "not started"); });
        // The fields are token, user id, email and name. A user known from an earlier run has the
        // last two empty, which leaves two bars at the end.
        Manager().OnFacebookProfileLoaded.Add(
            &owner, [this](auto... fields) { events.append(QStringList{fields...}.join('|')); });
        Manager().OnFacebookProfileError.Add(&owner, [this](int code, const QString& message) {
            events.append(QString::number(code) + ' ' + message);
        });
        Manager().Init();
    }

    QStringList TakeEvents()
    {
        Settle();
        return std::exchange(events, {});
    }

    static FBManager& Manager() { return *FBManager::Instance(); }

    FakeSocial& service = services.social;
    QObject owner;
    QStringList events;
};

TEST_F(Social, StartsOnceAndReportsAUserOfAnEarlierRun)
{
    service.isSignedIn = true;
    Start();
    // The second Init starts nothing again, and the known user is reported before the start
    // itself.
    Manager().Init();
    EXPECT_THAT(TakeEvents(), ElementsAre("social-token-7c1e|555||", "started"));
    EXPECT_THAT(service.calls, ElementsAre("Start", "ReportActivation"));
    // Once received, the token counts as a secret, and the log replaces it with stars.
    EXPECT_EQ(Log::Redact("social-token-7c1e"), "***");
}

TEST_F(Social, IsAskedAgainAtEachReturnFromAPause)
{
    const auto pauseAndReturn = [] {
        Engine::Scene::Instance()->SetPaused(true);
        Engine::Scene::Instance()->SetPaused(false);
    };
    Start();
    TakeEvents();
    service.calls.clear();
    pauseAndReturn();
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "the service that the game started is started once";
    EXPECT_THAT(service.calls, IsEmpty());

    // With a service that ran before the manager, Init and the return from the pause each report
    // an activation, hence two.
    Start(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("started"));
    pauseAndReturn();
    EXPECT_THAT(TakeEvents(), ElementsAre("started"));
    EXPECT_THAT(service.calls, ElementsAre("ReportActivation", "ReportActivation"));
}

TEST_F(Social, AServiceThatDidNotStartIsAskedNothing)
{
    service.canStart = false;
    Start();
    Settle();
    // Each of these must stop at the failed start: no link event, no sign-in error, and Start
    // remains the one call.
    Manager().LoginWithReadPerm(true);
    Manager().GetAppLinks(&owner, [this](const auto&) { events.append("link"); });
    Manager().ShareLink("Look");
    EXPECT_THAT(TakeEvents(), ElementsAre("not started"));
    EXPECT_THAT(service.calls, ElementsAre("Start"));
    EXPECT_TRUE(service.shares.empty());
}

TEST_F(Social, AsksForPermissionsOnlyWhileNobodyIsSignedIn)
{
    Start();
    TakeEvents();
    service.calls.clear();
    // The first attempt signs in and queries the profile; the second finds the user signed in and
    // goes straight to the query.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Manager().LoginWithReadPerm(true);
        EXPECT_THAT(TakeEvents(), ElementsAre("social-token-7c1e|555|robin@example.com|Robin Reader"));
    }
    EXPECT_THAT(service.calls, ElementsAre("SignIn email public_profile", "Query /me?fields=name,email",
                                           "Query /me?fields=name,email"));
}

TEST_F(Social, AFailedSignInEndsInOneError)
{
    // Code 5 is a cancellation, 7 an error with the service's own text, 6 a success without a
    // token. The texts for 5 and 6 end in a full stop when the profile is required.
    const struct {
        bool isProfileRequired;
        SocialResult result;
        QString event;
    } cases[] = {
        {true, {.isCancelled = true}, "5 User Cancelled."},
        {false, {.isCancelled = true}, "5 User Cancelled"},
        {true, {.error = "Down"}, "7 Down"},
        {false, {.error = "Down"}, "7 Down"},
        {true, {}, "6 Access Token is null."},
        {false, {}, "6 Access Token is null"},
    };
    Start();
    TakeEvents();
    // Without a token to hand out, a sign-in that neither fails nor is cancelled runs into code 6.
    service.token.reset();
    for (const auto& [isProfileRequired, result, event] : cases) {
        Manager().LogoutUser();
        service.signInResult = result;
        Manager().LoginWithReadPerm(isProfileRequired);
        EXPECT_THAT(TakeEvents(), ElementsAre(event));
    }
}

TEST_F(Social, AFailedProfileQueryNamesTheFirstThingThatIsWrong)
{
    // The order of the checks shows in the mixed cases: an error goes before a cancellation, a
    // missing email before a missing name, and that before a missing id. A result that is there
    // but empty gives no event.
    const std::pair<FakeSocial::Result, QStringList> cases[] = {
        {std::nullopt, {"1 There is no result returned."}},
        {SocialResult{.isCancelled = true, .error = "Down"}, {"7 Down"}},
        {SocialResult{.isCancelled = true}, {"5 User Cancelled."}},
        {SocialResult{}, {}},
        {FakeSocial::Profile(R"({"email": null})"), {"2 Email is null."}},
        {FakeSocial::Profile(R"({"email": "e"})"), {"4 Username is null."}},
        {FakeSocial::Profile(R"({"email": "e", "name": "n"})"), {"3 FB ID is null."}},
    };
    Start();
    TakeEvents();
    for (const auto& [result, expected] : cases) {
        service.queryResult = result;
        Manager().LoginWithReadPerm(true);
        EXPECT_EQ(TakeEvents(), expected);
    }
}

TEST_F(Social, TheGameOfAnAppLinkIsAllThatFollowsItsMarker)
{
    // Whatever follows game= is taken whole, so &ref=x stays in. An empty rest is still a find,
    // unlike a link without the marker, which gives none.
    const std::pair<QString, QString> cases[] = {
        {"q://?game=42&ref=x", "42&ref=x"}, {"q://?game=", ""}, {"q://?ref=x", "none"}, {"", "none"}};
    Start();
    TakeEvents();
    for (const auto& [link, game] : cases) {
        service.appLink = link;
        Manager().GetAppLinks(&owner, [this](const auto& found) { events.append(found.value_or("none")); });
        EXPECT_THAT(TakeEvents(), ElementsAre(game));
    }
}

TEST_F(Social, SharesTheStoreLinkOrAPicture)
{
    options.config = {{"devMode", "true"}};
    service.shareResult.postId = "p1";
    Start();
    Settle();
    Manager().ShareLink("Read this");
    Manager().ShareScreenshot("Look", "https://example.com/s.png");
    Settle();
    EXPECT_THAT(
        service.shares,
        ElementsAre(
            FeedShare{.link = Utils::GetStoreLinkForFB(), .linkName = "Quillory", .caption = "Read this"},
            FeedShare{.linkName = "Quillory", .caption = "Look", .picture = "https://example.com/s.png"}));
    EXPECT_TRUE(Logged("FBManager -> Share post id = p1"));
}

} // namespace
} // namespace Quillory::Testing
