/*
 * Checks the player's data and the GameManager that holds it: sign-in headers, currency updates,
 * files remembered for each story, queued main-thread actions and the retry question. GameTest has
 * already launched the game when a test begins, so a further Launch() stands for a restart and
 * shows what was stored. Data() is asked for anew each time, because it reads from the current
 * game.
 */
#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "platform/device/Storage.h"
#include "tests/support/GameTest.h"
#include "ui/assets/AssetCache.h"

namespace Quillory::Testing {
namespace {

class UserData : public GameTest {
protected:
    static GameData& Data() { return GameManager::GetGameData(); }
    QObject listener;
};

TEST_F(UserData, CountsEveryStartButNotASecondGameManager)
{
    EXPECT_EQ(Data().DataPersistent.AppStartCount(), 1);
    const GameManager* first = GameManager::Instance();
    // The QPointer turns null once the second manager has been destroyed, which is how the test
    // sees that the duplicate removed itself.
    const QPointer second = Create("GameManager {}");
    Settle();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), first);
    Launch();
    EXPECT_EQ(Data().DataPersistent.AppStartCount(), 2);
}

TEST_F(UserData, OnlyARealTokenReplacesTheHeadersButEveryRefreshIsAnnounced)
{
    SignIn();
    int updates = 0;
    ActionEvents::OnCurrencyAmountUpdated.Add(&listener, [&] { ++updates; });

    // A token of one space does not count, so the old header stays, yet the user's fields are
    // taken over and the update is announced. An email_enabled of 2 reads as false; app_rated of 1
    // reads as true.
    GameManager::Instance()->RefreshUserData(Base::User{.id = 7, .email_enabled = 2, .app_rated = 1}, " ");
    EXPECT_EQ(BearerHeaders()->value("Authorization"), QString("Bearer ") + TOKEN);
    EXPECT_FALSE(Data().User->IsEmailEnabled);
    EXPECT_TRUE(Data().User->IsAppRated);

    GameManager::Instance()->RefreshUserData(std::nullopt, "second-token");
    EXPECT_EQ(BearerHeaders()->value("Authorization"), "Bearer second-token");
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Data().User->ToString().contains("second-token"));
}

TEST_F(UserData, AUserInATreeIsReadWhateverElseItHolds)
{
    // The id comes as the text "9" and is still read as 9, and the unexpected email object and
    // rewards list do not stop the rest. The empty value that follows leaves the user unchanged.
    Data().UpdateUserStats(Json::Parse(R"({"id":"9","soft_currency":40,"email":{},"rewards":[1]})"));
    Data().UpdateUserStats(Json::Value());
    EXPECT_EQ(Data().User->UserID, 9);
    EXPECT_EQ(Data().User->SoftCurrency, 40);
    EXPECT_FALSE(Data().IsAuthTokenOK());

    Data().User->AuthToken = "";
    EXPECT_TRUE(Data().IsAuthTokenOK());
    EXPECT_FALSE(Data().IsUserLoggedIn());
}

TEST_F(UserData, HeadersAskedForWithoutAUserAreReportedAndLeadToASignIn)
{
    server.On("auth/join", Reply::Held());
    // Asking for headers without a user gives nothing back, but it also sends a report and starts
    // a sign-in. The held reply keeps that sign-in from finishing during the checks.
    EXPECT_FALSE(BearerHeaders());
    ASSERT_TRUE(WaitUntil([&] { return server.Count("auth/join") == 1; }));
    EXPECT_TRUE(server.Requests("logs/track/critical").at(0).body.contains("User is null at the time of"));
}

TEST_F(UserData, RemembersWhichFilesAStoryHasAndDeletesThem)
{
    const QString picture = server.ServePicture("a.png");
    Helpers::AssetCache::Instance()->EnqueueOneResAndWait(&listener, picture, picture, {});
    Settle();
    // The same picture is added twice for story 3, along with a file that is not in the cache. The
    // total length after the restart is that of one picture, so the repeat and the missing file
    // add nothing.
    Data().gameDataLocal.AddGameAssets(3, "Story", {picture, "missing"});
    Data().gameDataLocal.AddGameAssets(3, "Story", {picture});
    Data().gameDataLocal.Save();

    Launch();
    GameDataLocalBody& body = *Data().gameDataLocal.data;
    EXPECT_EQ(body.gameResourcesInfo.at(0).GetLengthAll(), Reply::Picture().body.size());
    body.ClearGameById(3);
    EXPECT_TRUE(body.gameResourcesInfo.empty());
    EXPECT_FALSE(Helpers::AssetCache::Instance()->HasFile(picture));

    // An unreadable data file must not stop the launch; the game starts with an empty list
    // instead.
    Device::Storage::WriteAtomically(DataPath("gameDataLocal.dat"), "corrupt");
    Launch();
    EXPECT_TRUE(Data().gameDataLocal.data->gameResourcesInfo.empty());
}

TEST_F(UserData, MainThreadActionsRunInOneFrameWithThoseTheyAdd)
{
    QString order;
    // While the first action runs, "b" is already queued, so "c" goes in behind it. All three
    // still run within the one frame.
    GameManager::ExecuteOnMainThread([&] {
        order += 'a';
        GameManager::ExecuteOnMainThread([&] { order += 'c'; });
    });
    GameManager::ExecuteOnMainThread([&] { order += 'b'; });
    Advance(Engine::Clock::FRAME);
    EXPECT_EQ(order, "abc");
}

TEST_F(UserData, ARetryThatThePlayerDeclinesQuits)
{
    int retries = 0;
    // "Yes" has to come first, because "No" quits the game. On the second pass the check at the
    // top of the loop shows that "Yes" did not.
    for (const char* answer : {"Yes", "No"}) {
        EXPECT_FALSE(phone.hasQuit);
        GameManager::Retry([&] { ++retries; }, true);
        Settle();
        Click(answer);
    }
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(phone.hasQuit);
}

TEST_F(UserData, LooksUpTheFirstItemAndPackOfAnIdAndWhetherAGiftWaits)
{
    // Two items share id 1, in different widgets, and the earlier one wins. The only active reward
    // is the video in the second offer, so removing that offer turns the badge off.
    SignIn(R"({"screens":{
        "homepage":{"widgets":[{"items":[{"id":1,"title":"first"}]},{"items":[{"id":1,"title":"second"}]}]},
        "offers":{"items":[{"gifts":[{}]},{"products":[{"id":5,"reward":50}],"videoRewards":[{"is_active":true}]}]}}})");
    const AppData::Screens& screens = Data().Document().screens;
    EXPECT_EQ(screens.homepage.GetWidgetByID(1)->title, "first");
    EXPECT_EQ(screens.homepage.GetWidgetByID(2), nullptr);
    EXPECT_EQ(screens.offers.GetProduct(5)->reward, 50);
    EXPECT_TRUE(GameManager::Instance()->ShouldShowBadge());
    Data().appData->screens.offers.items.pop_back();
    EXPECT_FALSE(GameManager::Instance()->ShouldShowBadge());
}

} // namespace
} // namespace Quillory::Testing
