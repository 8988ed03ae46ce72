/*
 * Tests the actions that the server puts on buttons: which of them close their popup, how a list
 * goes on, how requests and rewarded videos start further actions, and which buttons are built and
 * where. Actions come in two ways, as JSON that is run directly or on a popup that is received and
 * clicked. What they did is then read from the server's requests, the opened addresses, the scene
 * stack and the views.
 */
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "screens/actions/DynamicButtonView.h"
#include "tests/support/CallbackTest.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;

class DynamicButtons : public CallbackTest {
protected:
    // Adds the brackets itself, so a caller passes bare objects with commas between them.
    void Run(const QString& actions)
    {
        std::vector<Base::Action> list;
        Json::Read(Json::Parse("[" + actions + "]"), list);
        UI::DynamicButtonActions::RunActions(list);
        Settle();
    }

    static QString Video(const QString& followUps)
    {
        return R"({"name": "showRewardedVideo", "onCompleted": [)" + followUps + "]}";
    }

    // Moves time on after the video ends, so that a follow-up request can reach the server before
    // a test counts it.
    void FinishVideo(bool isWatchedOut)
    {
        services.adverts.FinishVideo(isWatchedOut);
        Advance(2);
    }

    static constexpr auto PRIZE = R"({"name": "api", "url": "prize"})";
};

TEST_F(DynamicButtons, OnlySomeActionsCloseThePopup)
{
    // Names are matched by case: "rate" opens the store and keeps the popup, while "Rate" counts
    // as unknown and closes it, as an action without a name does. A target on "close" also changes
    // the outcome.
    const struct {
        QString action;
        bool closes;
    } cases[] = {
        {CLOSE, true},
        {R"({"name": "Rate"})", true},
        {"{}", true},
        {R"({"name": "close", "target": "all"})", false},
        {R"({"name": "rate"})", false},
        {R"({"name": "external", "url": "https://example.com/a"})", false},
        {R"({"name": "launchStory", "id": 99})", false},
        {R"({"name": "openScreen", "target": "gamesheet", "id": 99})", false},
        {R"({"name": "openScreen", "target": "category", "id": 5})", false},
    };
    for (const auto& [action, closes] : cases) {
        Receive({Message("popup", "Hello", action)});
        Click("Go");
        Settle();
        EXPECT_EQ(Shows("Hello"), !closes) << action.toStdString();
        // Clears what a row left open, or the next row could find the "Hello" of this one.
        Stack()->PopModal();
        Settle();
    }
    // Two addresses for nine rows also prove that "Rate" opened nothing.
    EXPECT_THAT(phone.openedAddresses, ElementsAre(Utils::GetStoreLink(), "https://example.com/a"));
}

TEST_F(DynamicButtons, AListGoesOnAfterItHasClosedItsPopupAndItsScreen)
{
    auto* story = PushPage();
    server.On("story/12/play", Reply::Held());
    // The second and third actions run after the popup that carried them is gone: "back" removes
    // the story page, and the new story then lies directly on the first page.
    Receive({Message("popup", "The end", CLOSE + QString(R"(, {"name": "openScreen", "target": "back"},
                                                              {"name": "launchStory", "id": 12})"))});
    Click("Go");
    Settle();
    EXPECT_FALSE(Stack()->ContainsScene(story));
    EXPECT_EQ(Stack()->PeekScene_1(), page);
    EXPECT_TRUE(Shows("The Keeper"));
    EXPECT_THAT(Presenters(), testing::IsEmpty());
}

TEST_F(DynamicButtons, ApiSendsTheTokenOnlyWhenThereIsOneAndSurvivesARefusedMethod)
{
    server.Once("a", Reply::Ok(R"({"callbacks": [)" + Message("popup", "Thanks") + "]}"));
    // One of these two calls arrives, as a GET, and the other ends in the log line. Neither keeps
    // the popup in the reply from showing.
    Run(R"({"name": "api", "url": "a", "method": "PATCH"}, {"name": "api", "url": "a", "method": " "})");
    EXPECT_TRUE(Logged("The action api could not run"));
    EXPECT_TRUE(Shows("Thanks"));

    // A fresh launch has not signed in, so the next request has no token to send.
    Launch();
    Run(R"({"name": "api", "url": "a", "method": "POST"})");

    const auto requests = server.Requests("a");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].headers["authorization"], QString("Bearer ") + TOKEN);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_FALSE(requests[1].headers.contains("authorization"));
}

TEST_F(DynamicButtons, FollowUpsOutliveThePopupAndNeedTheirOwnVideoWatchedOut)
{
    Run(Video(R"({"name": "api", "url": "abandoned"})"));
    FinishVideo(false);

    // This video cannot be shown at all, which must drop its follow-up just as breaking off the
    // first one did.
    services.adverts.failing = {"Show"};
    Run(Video(R"({"name": "api", "url": "unshown"})"));
    services.adverts.failing.clear();
    MediationManager::Instance()->RequestRewardedVideoLoad();

    // The popup closes while the video still runs, so the prize can only come from follow-ups kept
    // outside the popup.
    Receive({Message("popup", "Watch", Video(PRIZE) + "," + CLOSE)});
    Click("Go");
    Settle();
    EXPECT_THAT(Presenters(), testing::IsEmpty());
    EXPECT_EQ(server.Count("prize"), 0);
    FinishVideo(true);
    EXPECT_EQ(server.Count("prize"), 1);
    EXPECT_EQ(server.Count("abandoned") + server.Count("unshown"), 0);
}

TEST_F(DynamicButtons, AVideoWithoutFollowUpsKeepsThoseOfTheLastOneThatWasAvailable)
{
    const UI::DynamicButtonActions interpreter;
    const auto run = [&](const QString& action) {
        interpreter.ProcessAction(*Json::Deserialize<Base::Action>(action));
    };
    run(Video(PRIZE));
    // With no video at hand the next action must not replace the kept follow-ups, so the prize is
    // still the one paid out at the end.
    services.adverts.held.clear();
    run(Video(R"({"name": "api", "url": "unavailable"})"));
    FinishVideo(false);
    run(R"({"name": "showRewardedVideo"})");
    FinishVideo(true);
    EXPECT_EQ(server.Count("prize"), 1);
    EXPECT_EQ(server.Count("unavailable"), 0);
}

TEST_F(DynamicButtons, AreLaidOutByAlignAndMode)
{
    const auto show = [&](const QString& align) {
        // Takes the previous popup down first, because the buttons are looked up in the first
        // presenter.
        Stack()->PopModal();
        Receive({Callback("message", R"("ui": "popup", "buttons": {"align": ")" + align + R"(", "items": [
            {"title": "A", "ui": {"mode": "rounded", "color": {"bg": "112233", "text": "#445566"}}},
            {"title": "Wrong case", "ui": {"mode": "Rounded"}}, {"title": "No look"},
            {"title": "B", "ui": {"mode": "text", "color": {"bg": "112233"}}}]})")});
        Render();
        return Engine::FindInChildren<UI::DynamicButtonView>(Presenters().value(0));
    };
    auto buttons = show("vertical");
    // Four items give two buttons: a mode in the wrong case and a missing look are both left out.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->x(), buttons[1]->x());
    EXPECT_LT(buttons[0]->y(), buttons[1]->y());
    // A colour is read with or without its leading hash, and the text mode ignores its background.
    EXPECT_EQ(buttons[0]->property("btnImage"), QColor("#112233"));
    EXPECT_EQ(buttons[0]->property("btnTextColor"), QColor("#445566"));
    EXPECT_EQ(buttons[1]->property("btnImage"), QColor(Qt::transparent));

    buttons = show("horizontal");
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());

    EXPECT_THAT(show("diagonal"), testing::IsEmpty());
}

} // namespace
} // namespace Quillory::Testing
