/*
 * Plays chapters against the development server and checks charges, stored progress, chapter
 * changes, endings and unlocks. data is the client's copy of its progress: Open fetches it,
 * MoveTo, Choose and the helpers built on them change it, and Save sends it whole. Tests keep an
 * older copy of data and send it again to imitate repeated and late saves.
 */
#include "DevServerFixture.h"

namespace DevServer::Testing {
namespace {

/// The first chapter of the lighthouse story, at places counted by hand.
class DevServerStory : public DevServerFixture {
protected:
    void SetUp() override
    {
        DevServerFixture::SetUp();
        Open("story/1/play");
    }

    Json Open(const std::string& path)
    {
        const Json chapter = Send("PUT", path).Payload();
        data = chapter.at("infos").at("userData");
        return chapter;
    }

    Json& Cursor() { return data["chapters"][0]; }

    void MoveTo(Json sequence, Json plan, int dialog)
    {
        Cursor().update({{"sequence_num", sequence}, {"plan_num", plan}, {"dialog_num", dialog}});
    }

    void Choose(int sequence, int plan, int choice)
    {
        data["choices"].push_back(
            {{"chapter", "lantern-1"}, {"sequence", sequence}, {"plan", plan}, {"choice", choice}});
    }

    /// Sixteen dialogs on, of which one only puts an actor on stage; the last is the answer priced 5.
    void BuyTheShortbread()
    {
        Choose(1, 1, 1);
        Choose(2, 2, 2);
        MoveTo("2", "2", 0); // A goto leaves texts in the cursor.
    }

    void TapTheClosingLine()
    {
        MoveTo(4, 6, 1);
        Cursor()["completed"] = 1;
    }

    Answer Save(int leave = 0)
    {
        return Send(Cursor()["completed"] == 1 ? "PUT" : "POST",
                    "story/1/save?leave=" + std::to_string(leave), {{"data", data}, {"leave", leave}});
    }

    size_t PopupsOfASave(int leave = 0) { return Save(leave).body.at("callbacks").size(); }

    Json data;
};

TEST_F(DevServerStory, ChargesStepsAndPricedAnswersOnceWhateverOrderTheSavesArriveIn)
{
    // Three dialogs on, at 10 each, make the 30 below.
    MoveTo(1, 1, 3);
    const Json early = data;
    EXPECT_EQ(Save().Soft(), joined.Soft() - 30);

    BuyTheShortbread();
    const Json late = data;
    // The 150 is 15 * 10, as the dialog that only brings on an actor is free. Sending late again
    // must add nothing, and early after late must neither give back nor charge anew.
    for (const Json& sent : {late, late, early, late, early}) {
        data = sent;
        const Answer answer = Save();
        EXPECT_EQ(answer.Soft(), joined.Soft() - 150);
        EXPECT_EQ(answer.Hard(), joined.Hard() - 5);
    }
    Open("story/1/play");
    // The last save to arrive stood at plan 1, yet the cursor stays at the furthest place. It is a
    // number again, though the text "2" was sent.
    EXPECT_EQ(Cursor()["plan_num"], 2);
}

TEST_F(DevServerStory, ProgressAndBalancesSurviveARestart)
{
    data["inputs"]["username"] = "Zoë";
    BuyTheShortbread();
    const Answer saved = Save(1);
    const Json choices = data["choices"];
    Restart();

    Open("story/1/play");
    EXPECT_EQ(Cursor()["sequence_num"], 2);
    EXPECT_EQ(data["inputs"]["username"], "Zoë");
    EXPECT_EQ(data["choices"], choices);
    EXPECT_EQ(Join("first-device").Payload().at("user"), saved.Payload().at("user"));
}

TEST_F(DevServerStory, ChaptersFollowOneAnotherAndRestartFromTheirOpening)
{
    data["inputs"]["username"] = "Zoë";
    TapTheClosingLine();
    Save();
    const Json endOfFirst = data;
    const Json tile =
        Join("first-device").Payload().at("screens").at("homepage").at("widgets")[0].at("items")[0];
    EXPECT_EQ(tile.at("chapter_id"), 12);
    EXPECT_EQ(tile.at("progress"), 50);

    EXPECT_EQ(Open("story/1/play").at("chapter").at("id"), 12);
    data["inputs"]["heart"] = 1;
    MoveTo(1, 1, 2);
    Save();
    // The old save still carries the completed mark. It must leave the second chapter as it is,
    // with the cursor at dialog 2.
    data = endOfFirst;
    EXPECT_EQ(PopupsOfASave(), 0u) << "a late save of the first chapter must not end the second";
    EXPECT_EQ(Open("story/1/play").at("chapter").at("id"), 12);
    EXPECT_EQ(Cursor()["dialog_num"], 2);

    Open("story/1/chapters/12/restart");
    EXPECT_EQ(Cursor()["dialog_num"], 0);
    // Restarting a chapter brings back the inputs it opened with: heart, set in this chapter, is
    // gone, and username, from the first one, stays.
    EXPECT_EQ(data["inputs"], endOfFirst["inputs"]);

    EXPECT_EQ(Open("story/1/restart").at("chapter").at("id"), 11);
    EXPECT_EQ(data["inputs"], Json::object());
}

TEST_F(DevServerStory, AnEndingBringsOnePopupAndOnlyWhileTheStoryIsOpen)
{
    TapTheClosingLine();
    EXPECT_EQ(PopupsOfASave(), 1u);
    EXPECT_EQ(PopupsOfASave(), 0u) << "the same save again";

    // Opens the ended story again. Without it no popup would come anyway, and the check on leaving
    // would prove nothing.
    Open("story/1/restart");
    TapTheClosingLine();
    EXPECT_EQ(PopupsOfASave(1), 0u) << "leaving";

    Open("story/1/restart");
    // Signing in closes the story that Open had opened, so the ending that arrives afterwards
    // brings nothing up.
    Join("first-device");
    TapTheClosingLine();
    EXPECT_EQ(PopupsOfASave(), 0u) << "a device save that is sent after the next sign-in";
}

TEST_F(DevServerStory, ADismissedEndingComesBackWithALaterTap)
{
    TapTheClosingLine();
    ASSERT_EQ(PopupsOfASave(), 1u);
    options.beforeRequest = [](const RequestInfo& request) {
        // The hook stands in for a sleep: Send waits two seconds for the GET, so the next save is
        // no longer the quick repeat that brings no popup.
        return Fault{.delay = std::chrono::seconds(request.method == "GET" ? 2 : 0)};
    };
    Restart();
    Send("GET", "story/1/fetch");

    EXPECT_EQ(PopupsOfASave(), 1u);
}

TEST_F(DevServerStory, UnlocksAreChargedOnceAndStayUnlocked)
{
    // The second round repeats the purchases. Its balances must equal those of the first: 100 soft
    // and 12 + 8 = 20 hard below the start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Send("PUT", "games/3/chapters/31/unlock/wear", {{"item_id", 203}});
        Send("PUT", "games/3/chapters/31/unlock/wear", {{"item_id", 402}});
        const Answer picture =
            Send("PUT", "story/3/chapters/31/unlock/media", {{"token", "masquerade-dance"}});
        EXPECT_FALSE(picture.body.contains("errors"));
        EXPECT_EQ(picture.Payload().at("file"), server->Origin() + "/art/masquerade/picture-dance.png");
        EXPECT_EQ(picture.Soft(), joined.Soft() - 100);
        EXPECT_EQ(picture.Hard(), joined.Hard() - 12 - 8);
    }
    EXPECT_EQ(Send("PUT", "store/me/1", {{"items_id", {101, 203, 301, 402}}}).status, 200);

    const Json chapter = Open("story/3/play");
    const auto at = [&](const char* pointer) { return chapter.at(Json::json_pointer(pointer)); };
    EXPECT_EQ(at("/avatar/asset/images/default/1"), server->Origin() + "/art/masquerade/gown-3.png");
    EXPECT_EQ(at("/scenario/sequences/0/plans/0/dialogs/7/display/1/items/2/amount"), 0);
    EXPECT_EQ(at("/scenario/sequences/1/plans/0/dialogs/6/display/0/onclick/0/params/value"), 0);
    EXPECT_EQ(chapter.dump().find("picture-dance-locked"), std::string::npos);
    // The picture that was not bought stays locked. This also shows that the check above does not
    // pass merely because locked pictures are missing from the chapter.
    EXPECT_NE(chapter.dump().find("picture-fireworks-locked"), std::string::npos);
}

} // namespace
} // namespace DevServer::Testing
