/*
 * Tests the way from the splash screen to the home page: the sign-in request, its failures, the
 * consent question, the update notice and a sign-in that overtakes an earlier one. Most tests hold
 * back a reply or a picture, check what the game does meanwhile, and then release it. The load
 * counter shows when the game counts as ready.
 */
#include "core/GameManager.h"
#include "integrations/ads/MediationManager.h"
#include "screens/splash/SplashCanvas.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "tests/screens/SignInFixture.h"
#include "ui/LoadingPanel.h"

namespace Quillory::Testing {
namespace {

using Splash = SignInFixture;

TEST_F(Splash, SignsTheDeviceInAndGivesWayToTheHomePage)
{
    phone.language = QLocale::German;
    services.analytics.deviceId = "attributed";
    // The game id is taken from the link only if the social service starts. The last row has a
    // link but no service, so the id is sent empty.
    const struct {
        bool socialStarts;
        const char *link, *gameId;
    } cases[] = {
        {true, "quillory://open?game=42", "42"}, {true, "", ""}, {false, "quillory://open?game=42", ""}};
    for (const auto& row : cases) {
        services.social.canStart = row.socialStarts;
        services.social.appLink = row.link;
        Start();

        ASSERT_EQ(server.Count(JOIN), 1);
        const RecordedRequest join = server.Requests(JOIN).front();
        EXPECT_EQ(join.method, "POST");
        // A later row launches after a successful sign-in, and even then the old token must not go
        // out with the new request.
        EXPECT_FALSE(join.headers.contains("authorization"));
        const Json::Value expected = {
            {"udid", "test-device"},     {"language_id", 3},
            {"platform", "android"},     {"gameId", row.gameId},
            {"adjust_id", "attributed"}, {"app_version", Json::FromString(Application::Version())}};
        EXPECT_EQ(join.JsonBody(), expected);
        EXPECT_EQ(services.notifications.userId, "7");
        EXPECT_TRUE(Shell::Instance()->IsHomeOnTop());
        EXPECT_TRUE(Shows("Low Tide") && Shows("1000"));
        EXPECT_EQ(loads, 1);
        EXPECT_FALSE(Logged(TOKEN));
        // From now on the stored language counts.
        phone.language = QLocale::French;
    }
}

TEST_F(Splash, StaysWithTheBannerWhenSigningInFails)
{
    // An error status, a reply without a payload and a payload without its contents must all end
    // at the same banner.
    const Reply failures[] = {{.status = 503}, Reply::Ok("{}"), Reply::Ok(R"({"payload": {}})")};
    for (const Reply& failure : failures) {
        server.On(JOIN, failure);
        Launch();
        EXPECT_TRUE(WaitUntil([] { return UI::LoadingPanel::Instance()->IsErrorNetworkShown(); }));
        // Counting from zero here shows that the game does not ask again by itself while the
        // banner is up.
        server.ForgetRequests();
        Advance(30);
        EXPECT_TRUE(Shows("Version " + Application::Version()));
        EXPECT_EQ(server.Count(JOIN), 0);
        EXPECT_EQ(loads, 0);
    }
}

TEST_F(Splash, AsksForConsentOnceAndBeforeThePages)
{
    options.config = {{"enableGDPR", "true"}};
    Start();
    EXPECT_TRUE(Shows("I agree"));
    EXPECT_FALSE(Shows("No, thanks"));

    options.config.insert("GDPR-enableRefuse", "true");
    // The question was left unanswered at the first start, so it comes again, and nothing loads
    // until it is answered.
    Start();
    EXPECT_EQ(loads, 0);
    Tap("No, thanks");
    EXPECT_FALSE(MediationManager::Instance()->EUConsent());
    EXPECT_EQ(loads, 1);

    // The refusal was stored, so this start asks nothing. Start sets the counter back, so one load
    // is this launch's own.
    Start();
    EXPECT_FALSE(Shows("I agree"));
    EXPECT_EQ(loads, 1);
}

TEST_F(Splash, EndsAtTheUpdateNotice)
{
    server.On(JOIN, Reply::Ok(Json::Compact(reply)));
    Launch();
    // The notice has to be requested between the launch and the handling of the reply, which is
    // why Start is not used.
    Screens::Splash::SplashCanvas::Instance()->setProperty("showUpdatePopup", true);
    Settle();
    EXPECT_TRUE(Shows("A new version is here"));
    Tap("OK");
    EXPECT_THAT(phone.openedAddresses, testing::SizeIs(1));
    // Confirming opens one address but does not let the player into the game.
    EXPECT_TRUE(Shell::Instance()->IsSplashOnTop());
}

TEST_F(Splash, SignsInAgainUndisturbedByThePicturesOfTheSignInBefore)
{
    FirstStory()["image"] = HeldPicture("old.png");
    Tabs()[0]["icon"]["default"]["image"] = HeldPicture("icon.png");
    // Ends with the first sign-in waiting for both pictures.
    Start();
    FirstStory() = Story(13, "High Water");
    server.On(JOIN, Reply::Held(Json::Compact(reply)));
    GameManager::GetGameData().RelogUser();
    Settle();

    // These pictures belong to the sign-in that was given up. Their arrival must not bring up its
    // home page while the new reply is outstanding.
    server.Release("old.png");
    server.Release("icon.png");
    Settle();
    EXPECT_TRUE(Shell::Instance()->IsSplashOnTop());

    server.Release();
    Settle();
    EXPECT_EQ(loads, 1);
    Tap("High Water");
    EXPECT_TRUE(Shows("Read"));

    server.On(JOIN, Reply::Ok(Json::Compact(reply)));
    // This time a sheet is open, and signing in again must close it.
    GameManager::GetGameData().RelogUser();
    Settle();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(Shows("High Water"));
    EXPECT_FALSE(Shows("Read"));
}

TEST_F(Splash, HoldsTheReplysCallbacksUntilBothTabBarAndHomePageAreThere)
{
    // This callback opens the sheet of story 12, so "Read" on the screen means that it has run.
    reply["callbacks"] = {{{"type", "screen"}, {"data", {{"ui", "gamesheet"}, {"id", "12"}}}}};
    for (const QString first : {"icon", "cover"}) {
        // Each round has paths of its own, such as "icon/icon" and "icon/cover", so that no
        // picture kept from the first round can answer for the second.
        Tabs()[0]["icon"]["default"]["image"] = HeldPicture(first + "/icon");
        FirstStory()["image"] = HeldPicture(first + "/cover");
        Start();
        // Releases only the picture the round is named after: the tab's icon first, the cover in
        // the second round.
        server.Release(first + "/" + first);
        Settle();
        EXPECT_TRUE(Shell::Instance()->IsHomeOnTop());
        EXPECT_FALSE(Shows("Read"));
        EXPECT_EQ(loads, 0);

        server.Release();
        Settle();
        EXPECT_TRUE(Shows("Read"));
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(Splash, LatePicturesLeaveAStoryOpen)
{
    for (const bool isIconLate : {true, false}) {
        // Just one of the two pictures is held in each round, so the load is completed by that one
        // alone.
        Tabs()[0]["icon"]["default"]["image"] = isIconLate ? HeldPicture("icon.png") : "home";
        FirstStory()["image"] = isIconLate ? "" : HeldPicture("cover.png");
        server.On("story/12/play", Reply::Held());
        Start();
        Stack()->PushScene(ChapterTitleCanvas::Instance(), true, {"12", "Low Tide", "34", "The Keeper"});

        server.Release(isIconLate ? "icon.png" : "cover.png");
        Settle();
        EXPECT_EQ(loads, 1);
        // The load finishes under the open story and must not put the home page on top of it.
        EXPECT_EQ(Stack()->PeekScene(), ChapterTitleCanvas::Instance());
        server.Release();
    }
}

} // namespace
} // namespace Quillory::Testing
