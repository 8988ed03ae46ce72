/*
 * Plays short scripted chapters against a local test server and checks what the player charges,
 * sends and keeps on the device. Each test starts from a signed-in game with a bare page on the
 * scene stack. Open pushes the title canvas over it, which requests the chapter and gives way to
 * the player once that is ready. Taps and choices then move the story on, while the scripted
 * replies decide whether progress may leave the device file. A reply must be set before the step
 * that asks for it, and time must be let pass before its effects are checked.
 */
#include "core/GameManager.h"
#include "platform/device/Storage.h"
#include "platform/engine/Scene.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "tests/story/ChapterScript.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {
namespace {

using namespace Script;
using Json::Value;
using testing::ElementsAre;

const QString PLAY = "story/12/play";
const QString RESTART = "story/12/restart";
const QString SAVE = "story/12/save";

class StoryPlaying : public GameTest {
protected:
    // The page goes on the stack first, so that leaving a chapter has a known scene to come back
    // to. A test that wants another chapter calls Serve again before Open.
    void SetUp() override
    {
        GameTest::SetUp();
        SignIn();
        page = CreatePage();
        Stack().PushScene(page, true);
        Serve(OnePlan({Line("a"), Line("b"), Question({COUNT, END})}));
    }

    static UI::BackStackManager& Stack() { return *UI::BackStackManager::Instance(); }
    static UserProfile& User() { return *GameManager::GetGameData().User; }
    static Story::StoryPlayer* Player() { return Story::StoryPlayer::Instance(); }
    static std::optional<QByteArray> DeviceSave()
    {
        return Device::Storage::Read(DataPath("res2/local_save.json"));
    }
    static bool HasDeviceSave() { return DeviceSave().has_value(); }
    /// Two lines in the first sequence, three in the second.
    static Value TwoSequences()
    {
        return Chapter(
            {List(1, Plan({Line("a"), Line("b")})), List(1, Plan({Line("c"), Line("d"), Line("e")}))});
    }
    static Value CursorOf(const QString& save) { return Json::Parse(save)["data"]["chapters"][0]; }

    // Play and restart get the same reply, so a chapter opens alike with no mark and with "RG".
    // The path that "RC" leads to is not set here.
    void Serve(const Value& chapter, Fault fault = Fault::None)
    {
        const Reply reply{.body = Json::Compact({{"payload", chapter}}).toUtf8(), .fault = fault};
        for (const QString& path : {PLAY, RESTART}) server.On(path, reply);
    }
    void Open(const QString& mark = {})
    {
        Stack().PushScene(ChapterTitleCanvas::Instance(), true, {"12", "Story", "34", "Chapter", mark});
        Settle();
    }
    static bool Tap() { return Player()->ProcessTap(ShowNext); }
    static bool Choose(int choice, int price) { return Player()->ProcessChoice(choice, price, ShowNext); }
    static void ShowNext() { Player()->SetupScene(); }
    // Passing through a pause makes the game save at once, without a step in the story. The short
    // advance lets that request go out and an immediate reply come back.
    void Pause()
    {
        Engine::Scene::Instance()->SetPaused(true);
        Engine::Scene::Instance()->SetPaused(false);
        Advance(0.05);
    }

    UI::CustomCanvasSceneObject* page = nullptr;
};

TEST_F(StoryPlaying, OnlyWhatIsCarriedOutIsCharged)
{
    Open();
    User().SoftCurrency = 29;
    // Line a is already up after Open, so two taps lead to b and then to the question.
    EXPECT_TRUE(Tap() && Tap());
    EXPECT_FALSE(Choose(1, 30));
    // Hard currency is not set anywhere in this test, so the 70 at the end accounts for the
    // refused choices as well as the accepted one.
    User().SoftCurrency = 10;
    EXPECT_FALSE(Choose(9, 30));
    EXPECT_TRUE(Choose(1, 30));
    Settle();
    server.ForgetRequests();

    // This tap is refused, yet it is the step that must bring the save: earlier requests were
    // forgotten just before it.
    EXPECT_FALSE(Tap());
    Settle();
    EXPECT_EQ(User().SoftCurrency, 0);
    EXPECT_EQ(User().HardCurrency, 70);
    ASSERT_EQ(server.Count(SAVE), 1);
    EXPECT_EQ(server.Requests(SAVE)[0].method, "PUT");
    EXPECT_EQ(server.Requests(SAVE)[0].JsonBody()["data"]["inputs"]["n"], 1);
}

TEST_F(StoryPlaying, TheDeviceFileGoesOnlyOnceItsProgressIsAccepted)
{
    Open();
    // A refusal may be an error status, an OK reply that carries errors, or a body that is not
    // JSON. None of them may cost the player the device file.
    for (const Reply& refusal :
         {Reply{.status = 422}, Reply::Ok(R"({"errors":{"messages":[{"code":"X"}]}})"), Reply::Ok("?")}) {
        server.Once(SAVE, refusal);
        Pause();
        EXPECT_TRUE(HasDeviceSave());
    }
    // The reply is held while a tap moves the story on. When it arrives it answers for older
    // progress than the file now holds, so the file must stay.
    server.Once(SAVE, Reply::Held());
    Pause();
    Tap();
    server.Release();
    Settle();
    EXPECT_TRUE(HasDeviceSave());

    // Going back sends the final save with a leave mark in its query. Its reply also carries the
    // user, whose balance replaces the local one.
    server.Once(SAVE, Reply::Ok(R"({"payload":{"user":{"id":7,"soft_currency":55}}})"));
    PressBack();
    Settle();
    EXPECT_FALSE(HasDeviceSave());
    EXPECT_EQ(server.Requests(SAVE).back().target, SAVE + "?leave=1");
    EXPECT_EQ(User().SoftCurrency, 55);
    EXPECT_EQ(Stack().PeekScene(), page);
}

TEST_F(StoryPlaying, FromTheFirstSequenceChangeEveryStepIsSavedOnTheServerAndAcceptedProgressLeavesTheDevice)
{
    Serve(TwoSequences());
    Open();
    server.ForgetRequests();
    EXPECT_TRUE(Tap());
    Settle();
    EXPECT_EQ(server.Count(SAVE), 0) << "a tap within the first sequence";
    EXPECT_TRUE(HasDeviceSave());

    // The taps show c, d and e. The cursor counts sequences from one but lines from zero, so c is
    // sequence 2, dialog 0.
    for (const int dialog : {0, 1, 2}) {
        SCOPED_TRACE(dialog);
        // Holding the reply keeps the device file in place long enough to compare it with what was
        // sent.
        server.Once(SAVE, Reply::Held());
        EXPECT_TRUE(Tap());
        Settle();
        ASSERT_EQ(server.Count(SAVE), dialog + 1);
        const Value cursor = CursorOf(server.Requests(SAVE).back().body);
        EXPECT_EQ(cursor["sequence_num"], 2);
        EXPECT_EQ(cursor["dialog_num"], dialog);
        EXPECT_EQ(CursorOf(DeviceSave().value_or("{}")), cursor);

        server.Release();
        Settle();
        EXPECT_FALSE(HasDeviceSave());
    }
}

TEST_F(StoryPlaying, ASaveThatIsNeverAnsweredLeavesTheDeviceFileForTheNextSignIn)
{
    Serve(TwoSequences());
    Open();
    EXPECT_TRUE(Tap());
    server.On(SAVE, {.fault = Fault::DropConnection});
    EXPECT_TRUE(Tap());
    // A minute covers the whole series of retries: the first request and five more make six, after
    // which the file still points at c.
    Advance(60);
    EXPECT_EQ(server.Count(SAVE), 6) << "tried five times more";
    EXPECT_EQ(CursorOf(DeviceSave().value_or("{}"))["dialog_num"], 0);

    // With the reply held, the tap to d leaves its progress in the file, unconfirmed, when the
    // game is launched again.
    server.On(SAVE, Reply::Held());
    EXPECT_TRUE(Tap());
    Settle();
    const std::optional<QByteArray> left = DeviceSave();
    ASSERT_TRUE(left);
    EXPECT_EQ(CursorOf(*left)["dialog_num"], 1);

    server.On(SAVE, Reply::Ok("{}"));
    server.On("auth/join", Reply::Ok(R"({"payload":{"token":"next","user":{"id":7}}})"));
    server.ForgetRequests();
    options.startWithSplash = true;
    Launch();
    Settle();
    ASSERT_EQ(server.Count(SAVE), 1);
    // The file must be sent again byte for byte, but under the token of the new sign-in and not
    // the one it was saved under.
    EXPECT_EQ(server.Requests(SAVE)[0].body, *left);
    EXPECT_EQ(server.Requests(SAVE)[0].headers["authorization"], "Bearer next");
    EXPECT_FALSE(HasDeviceSave());
}

TEST_F(StoryPlaying, AnOlderSaveIsNotRetriedAfterANewerOne)
{
    Open();
    server.Once(SAVE, {.status = 503});
    Pause();
    Tap();
    Pause();
    Advance(8);
    // One request is the refused save, the other comes from the second pause. A third would be the
    // older progress sent again over the newer.
    EXPECT_EQ(server.Count(SAVE), 2);
}

TEST_F(StoryPlaying, OnlyTheExactRestartMarksRestart)
{
    // The marks are case-sensitive: "rc" and "rg" start an ordinary play, so a misspelt mark
    // cannot wipe progress.
    const std::pair<QString, QString> cases[] = {
        {"", PLAY}, {"RC", "story/12/chapters/34/restart"}, {"RG", RESTART}, {"rc", PLAY}, {"rg", PLAY}};
    for (const auto& [mark, path] : cases) {
        server.ForgetRequests();
        Open(mark);
        ASSERT_EQ(server.Count(path), 1) << mark.toStdString();
        EXPECT_EQ(server.Requests(path)[0].method, "PUT");
        Stack().PopScene();
        Settle();
    }
}

TEST_F(StoryPlaying, AStartWaitsThreeSecondsForUnsentProgressAndARestartIsNeverUndone)
{
    Open();
    Stack().PopScene();
    // The save from leaving gets no answer until Release, and then a 503, which would normally
    // call for a retry.
    server.On(SAVE, {.status = 503, .fault = Fault::Hold});
    Serve(OnePlan({Line("a")}), Fault::Hold);
    Open("RG");
    // The advances add up to 2.7 seconds; the time that passes inside Open makes up the rest of
    // the three.
    Advance(2.3);
    EXPECT_EQ(server.Count(SAVE), 1);
    EXPECT_EQ(server.Count(RESTART), 0);
    Advance(0.4);
    EXPECT_EQ(server.Count(RESTART), 1);

    // The player leaves while the restart is still unanswered. Its late reply must not open a
    // chapter over the page, and the failed save must not be retried, since that would put the old
    // progress back over the restart.
    PressBack();
    server.Release();
    Advance(30);
    EXPECT_EQ(Stack().PeekScene(), page);
    EXPECT_EQ(server.Count(SAVE), 1);
    EXPECT_FALSE(HasDeviceSave());
}

TEST_F(StoryPlaying, AStoryOpenedOverThePlayerTakesItsPlaceOrLeavesNoStaleChapter)
{
    Open();
    Open("RG");
    EXPECT_EQ(Stack().PeekScene(), Player());
    // The page directly under the player shows that neither the first player nor a title canvas
    // was left between them.
    EXPECT_EQ(Stack().PeekScene_1(), page);

    Value slow = OnePlan({Line("a")});
    slow["assets"] = Json::Parse(R"({"objects":[{"asset":{"files":[{"url":"fast"},{"url":"slow"}]}}]})");
    // The picture addresses must point at the test server, whose port is known only at run time.
    slow["assets"]["objects"][0]["asset"]["path_root"] = Json::FromString(server.Url());
    server.ServePicture("fast");
    server.On("slow", Reply::Held());
    Serve(slow);
    Open("RG");
    EXPECT_TRUE(Shows("Downloading: 1/2") && Shows("backgroundCanvas"));

    // Leaving in mid-download must cancel the start. The held picture then arrives with nothing to
    // open, and no save may go out for a chapter that was never shown.
    server.ForgetRequests();
    PressBack();
    server.Release();
    Settle();
    EXPECT_EQ(Stack().PeekScene(), page);
    EXPECT_EQ(server.Count(SAVE), 0);
}

TEST_F(StoryPlaying, AChapterStartsWithoutAPictureWhoseServerNeverAnswersOnceItsRetriesAreOver)
{
    // One attempt and three retries, each given 120 seconds, make 480 seconds in all.
    constexpr double FOUR_TIMEOUTS = 4 * 120;
    Value chapter = OnePlan({Line("a"), Line("b")});
    chapter["assets"] = Json::Parse(R"({"objects":[{"asset":{"files":[{"url":"fast"},{"url":"never"}]}}]})");
    chapter["assets"]["objects"][0]["asset"]["path_root"] = Json::FromString(server.Url());
    server.ServePicture("fast");
    server.On("never", Reply::Held());
    Serve(chapter);
    Open();
    const double start = Engine::Clock::Now();
    EXPECT_TRUE(Shows("Downloading: 1/2"));

    ASSERT_TRUE(WaitUntil([] { return Stack().PeekScene() == Player(); }, 2 * FOUR_TIMEOUTS));
    // The clock is read after Open, when the first attempt is already under way, so the tolerance
    // of a second leaves room for that.
    EXPECT_NEAR(Engine::Clock::Now() - start, FOUR_TIMEOUTS, 1);
    EXPECT_EQ(server.Count("never"), 4);
    EXPECT_TRUE(Logged("Some asset (image) is missing!!!"));
    Settle();
    EXPECT_TRUE(Tap());
    EXPECT_TRUE(Shows("b"));
}

TEST_F(StoryPlaying, ABrokenDocumentIsReportedAndTheTitleStays)
{
    Serve(Value::object());
    Open();
    EXPECT_EQ(Stack().PeekScene(), ChapterTitleCanvas::Instance());
    EXPECT_EQ(server.Count("logs/track/critical"), 1);
    ForgetLog();
}

TEST_F(StoryPlaying, TheHintComesAfterTenSecondsAndGoesWithTheScreen)
{
    Open();
    const QQuickItem* hint = Player()->findChild<QQuickItem*>("tapToContinue");
    // Nothing may show at nine seconds; at twelve the hint has both started and all but finished
    // fading in.
    Advance(9);
    EXPECT_EQ(hint->opacity(), 0);
    Advance(3);
    EXPECT_GT(hint->opacity(), 0.9);

    // The hint is still read after the pop, so this relies on the player outliving its time on the
    // stack.
    Stack().PopScene();
    Advance(0.1);
    EXPECT_EQ(hint->opacity(), 0);
    EXPECT_FALSE(Tap());
}

TEST_F(StoryPlaying, AnUnlockTellsItsCallerHoweverItEnds)
{
    const QString path = "story/12/chapters/34/unlock/media";
    // The replies are used up in this order, one for each call that reaches the server: a file, a
    // payload without one, and a refused token.
    server.Once(path, Reply::Ok(R"({"payload":{"file":"f.png"}})"));
    server.Once(path, Reply::Ok(R"({"payload":{},"errors":{}})"));
    server.Once(path, {.status = 401});
    QStringList told;
    for (const int cost : {5, 5, 5, 101}) {
        Player()->UnlockMedia(
            page, "t", cost, 12, 34, [&](const QString& file) { told.append(file); },
            [&] { told.append("ended"); });
        Settle();
    }
    // Four calls give five entries, because success reports the file and then the end. The fourth
    // call, at a cost of 101, ends without a request, hence the count of three.
    EXPECT_THAT(told, ElementsAre("f.png", "ended", "ended", "ended", "ended"));
    ASSERT_EQ(server.Count(path), 3);
    EXPECT_EQ(server.Requests(path)[0].body, "{\n  \"token\": \"t\"\n}");
}

} // namespace
} // namespace Quillory::Testing
