/*
 * Plays whole chapters on the classic stage through the real title screen and checks what the
 * player sees, pays and saves. A test builds a chapter as JSON, Play has the test server answer
 * with it and opens the story, and Tap or Press then click their way through while the clock is
 * moved on by hand. How long a test waits decides whether its next click meets running typing, a
 * fade or a finished step. The expected balances start from 1000 soft and 100 hard currency, and a
 * step forward costs 10 soft.
 */
#include "core/GameManager.h"
#include "platform/device/Storage.h"
#include "store/StoreModalCanvas.h"
#include "story/bubbles/TextTypewriterEffect.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "story/views/chat/ChatStoryView.h"
#include "story/views/classic/ActorSubView.h"
#include "story/views/classic/ClassicStoryView.h"
#include "tests/story/ChapterScript.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {
namespace {

using namespace Script;
using Json::Value;
using testing::ElementsAre;

const QString SAVE = "story/12/save";

// The value doubles as the text of the answer, so a test can press it by that word.
Value Answer(const char* type, const char* value, int choice)
{
    return {{"type", type}, {"text", value}, {"value", value}, {"choice", choice}};
}

// A step without any text. The type "unknown" leaves it to the name to select the effect, and both
// durations travel in one array.
Value Haptic(const char* name)
{
    return {{"media", {{"type", "unknown"}, {"name", name}, {"params", {{"milliseconds", {200, 300}}}}}}};
}

class ClassicStage : public GameTest {
protected:
    // The reply is registered before the title canvas is pushed, because opening the canvas leads
    // to the request for it. The "12" among the arguments has to match the address story/12/play
    // and SAVE.
    void Play(const Value& chapter)
    {
        SignIn();
        server.On("story/12/play", Reply::Ok(Json::Compact({{"payload", chapter}})));
        auto* stack = UI::BackStackManager::Instance();
        stack->PushScene(CreatePage(), true);
        stack->PushScene(Assets::Scripts::GamePlay::ChapterTitleCanvas::Instance(), true,
                         {"12", "S", "34", "C"});
        Advance(3);
    }

    void Tap(double thenWait = 2)
    {
        ClickAt({0.5, 0.2});
        Advance(thenWait);
    }
    void Press(const QString& text)
    {
        Click(text);
        Advance(2);
    }

    /// Gives each sequence a background of its own.
    void AddBackgrounds(Value& chapter, const QList<QColor>& colors)
    {
        // The shared title i ties a sequence to its background. Indexing a Value array past its
        // end adds entries, which is how the list of backgrounds grows here; with more colors than
        // sequences it would add sequences too. Call this before Play, which sends the chapter as
        // it is at that moment.
        for (int i = 0; i < colors.size(); ++i) {
            const QString address = server.ServePicture(QString::number(i), {30, 90}, colors[i]);
            const Value file = {{"key", "day"}, {"url", Json::FromString(address)}};
            chapter["scenario"]["sequences"][i]["title"] = std::to_string(i);
            chapter["assets"]["backgrounds"][i] = {{"title", std::to_string(i)},
                                                   {"asset", {{"files", List(1, file)}}}};
        }
    }

    static UserProfile& User() { return *GameManager::GetGameData().User; }
};

TEST_F(ClassicStage, AChapterIsPlayedToItsEndAndSavedOnTheWay)
{
    Play(OnePlan(
        {Line("Night."), Input("Name?", "username", "Ro"), Speech("Wren", "Hello, [username]."),
         Question({Priced(5)}), Dialog("me", {Answer("direction", "left", 1), Answer("direction", "Up", 2)}),
         Dialog("me", {Answer("inventory", "key", 1), Answer("inventory", "map", 2)}), Line("End.", {END})}));
    Tap();
    // The first step forward is kept on the device alone and no save has reached the server yet.
    EXPECT_EQ(server.Count(SAVE), 0);
    EXPECT_TRUE(Device::Storage::Read(DataPath("res2/local_save.json")));

    Tap();
    // The field already holds "Ro" from the chapter, and the typed letters are added to it.
    // "Robin" then has to replace [username] in the next line.
    Type("bin");
    Press("OK");
    EXPECT_TRUE(Shows("Hello, Robin.") && Shows("Wren"));
    Tap();
    Press("Yes");
    EXPECT_EQ(FindAll("direction").size(), 1) << "a value with capitals matches no button";
    Press("left");
    Press("map");
    EXPECT_TRUE(Shows("End."));
    Tap();

    const auto saves = server.Requests(SAVE);
    ASSERT_EQ(saves.size(), 5u);
    // The finished chapter goes out with PUT, while the save just before it is still a POST.
    EXPECT_EQ(saves[3].method, "POST");
    EXPECT_EQ(saves[4].method, "PUT");
    const Value data = saves[4].JsonBody()["data"];
    // The picked item is stored under inputs and not among the choices, which hold two entries
    // after three answers.
    EXPECT_EQ(Json::Compact(data["inputs"]), R"({"username":"Robin","inventory":["map"]})");
    EXPECT_EQ(data["choices"].size(), 2u);
    // Seven steps at 10 each make 1000 - 70 = 930. Eight clicks were made, since the tap on the
    // input step moves nothing and costs nothing. The priced answer takes 5 from the 100 hard.
    EXPECT_EQ(User().SoftCurrency, 930);
    EXPECT_EQ(User().HardCurrency, 95);

    Press("Back");
    EXPECT_EQ(server.Requests(SAVE).back().target, SAVE + "?leave=1");
    EXPECT_FALSE(Shows("End."));
}

TEST_F(ClassicStage, ATapFirstFinishesTheTypingAndDoesNothingDuringAFade)
{
    // Long enough to be still typing after the three seconds that Play waits, so the first tap
    // completes the text instead of moving on.
    const std::string longLine(400, 'a');
    Play(OnePlan({Line(longLine), Speech("Wren", "Hi"), Line("Last")}));
    Tap(0);
    EXPECT_FALSE(Shows("Hi"));
    Tap(0.6);
    // This tap falls 0.6 seconds after the one that moved the story on. If it counted, the story
    // would go past "Hi" towards "Last".
    Tap(0.3);
    EXPECT_TRUE(Shows("Hi"));
    Tap();
    EXPECT_TRUE(Shows("Last"));
}

TEST_F(ClassicStage, TheTypewriterKeepsItsSizeAndNeverSplitsAPair)
{
    auto* effect = qobject_cast<Story::TextTypewriterEffect*>(Create("TypewriterText { width: 60 }"));
    effect->TypeText("a😀b and more");
    const double height = effect->height();
    std::vector<int> shown;
    // The loop reads before it advances, so the first value is the state right after TypeText. The
    // emoji takes two UTF-16 units: a length of 2 would cut it in half, so the count stays at 1
    // for a frame and then jumps to 3.
    for (int frame = 0; frame < 4; ++frame, Advance(Engine::Clock::FRAME))
        shown.push_back(effect->property("shownLength").toInt());
    EXPECT_THAT(shown, ElementsAre(1, 1, 3, 4));
    effect->Skip();
    EXPECT_FALSE(effect->IsTyping());
    // The height was measured with one letter showing. It has to equal that of the full text, or
    // the bubble would grow while typing.
    EXPECT_EQ(effect->height(), height);
}

TEST_F(ClassicStage, AnAnswerThatCostsTooMuchOpensTheStoreAndOneLeftOverDoesNothing)
{
    // The price of 101 is one more than the player owns, so "Yes" has to open the store and leave
    // the question unanswered.
    Value chapter =
        Chapter({List(1, Plan({Question({Priced(101)})})), List(1, Plan({Question(), Line("Far")}))});
    AddBackgrounds(chapter, {Qt::red, Qt::blue});
    Play(chapter);
    Press("Yes");
    EXPECT_TRUE(Store::StoreModalCanvas::Instance()->IsActive());
    PressBack();
    Settle();

    Click("No");
    Advance(0.2);
    // Pressed 0.2 seconds after the first "No". If it answered the second question, "Far" would
    // show and the balance would be 980 instead of 990.
    Press("No");
    EXPECT_FALSE(Shows("Far"));
    EXPECT_EQ(User().SoftCurrency, 990);
    EXPECT_EQ(User().HardCurrency, 100);
}

TEST_F(ClassicStage, BackgroundsCoverTheStageAndAPairStandsApart)
{
    Value chapter = Chapter({{Plan({Silent("A"), Speech("B", "Two")}), Plan({Line("Dark")}, "black")},
                             List(1, Plan({Speech("A", "Ring")}, "call"))});
    AddBackgrounds(chapter, {Qt::red});
    Play(chapter);
    // The picture is 30 by 90, so red at two points this far apart shows that it is stretched over
    // the stage and not drawn at its own size.
    EXPECT_EQ(Screenshot().pixelColor(1, 1), Qt::red);
    EXPECT_EQ(Screenshot().pixelColor(448, 798), Qt::red);
    std::vector<double> places;
    for (QQuickItem* actor : FindAll("actor"))
        places.push_back(qobject_cast<Story::ActorView*>(actor)->worldPosition.x());
    // The two actors stand at mirrored places, equally far from the middle, although one of them
    // says nothing.
    EXPECT_THAT(places, ElementsAre(0.7, -0.7));

    Tap();
    EXPECT_EQ(Screenshot().pixelColor(1, 1), Qt::black);
    EXPECT_FALSE(Shows("actor"));
    Tap();
    EXPECT_TRUE(Shows("Ring") && Shows("call"));
    EXPECT_TRUE(Shows("Backround")) << "a background without an address keeps the old picture";
}

TEST_F(ClassicStage, ATapSendsTheEndingAgainEvenWhenTheLastStepTookNoTaps)
{
    // The only step advances by itself while Play waits, so the chapter is already over and saved
    // when the tap comes.
    Play(OnePlan(List(1, Haptic("vibrate"))));
    const int saves = server.Count(SAVE);
    ASSERT_EQ(server.Requests(SAVE).back().method, "PUT");
    Tap();
    EXPECT_GT(server.Count(SAVE), saves);
    // The repeated save is free: the single step cost 10 and the tap after the end adds nothing.
    EXPECT_EQ(User().SoftCurrency, 990);
}

TEST_F(ClassicStage, AVibrationAdvancesByItselfUnlessTheStoryIsClosed)
{
    Play(OnePlan({Line("a"), Haptic("vibrate"), Line("b"), Haptic("shaking"), Line("c")}));
    Tap(1.05);
    // The durations 200 and 300 reach the phone as one pattern, with another entry put in front of
    // each.
    EXPECT_THAT(phone.vibrations, ElementsAre(ElementsAre(0, 200, 100, 300)));
    EXPECT_FALSE(Shows("b"));
    Advance(1);
    EXPECT_TRUE(Shows("b"));

    Tap(0.2);
    PressBack();
    Advance(3);
    // Three steps were paid: from "a", from the vibration and from "b". Had the shaking still
    // advanced after the story was closed, a fourth would have left 960.
    EXPECT_EQ(User().SoftCurrency, 970);
}

TEST_F(ClassicStage, AnSmsPlanIsPlayedInAnEmptyChatAndTheStageComesBackAfterIt)
{
    Play(Chapter({{Plan({Line("One")}), Plan({Speech("Juno", "Text me"), Speech("Juno", "Again")}, "sms"),
                   Plan({Line("Three")}), Plan({Speech("Bo", "Hey")}, "sms")}}));
    const auto* player = Story::StoryPlayer::Instance();
    // The views are looked up once and stay the same objects throughout, so the pair below can be
    // compared before and after each switch.
    const auto* chat = Engine::FindInChildren<Story::ChatStoryView>(player).first();
    const auto* stage = Engine::FindInChildren<Story::ClassicStoryView>(player).first();
    const auto* history = Engine::FindInChildren<Story::ChatHistory>(player).first();
    const auto viewsShown = [&] { return std::pair(stage->IsActive(), chat->IsActive()); };
    EXPECT_EQ(viewsShown(), std::pair(true, false));

    Tap();
    Tap();
    EXPECT_EQ(viewsShown(), std::pair(false, true));
    // Both messages of the first sms plan are in the history.
    EXPECT_EQ(history->Count(), 2);
    EXPECT_TRUE(Shows("Juno"));
    Tap();
    EXPECT_EQ(viewsShown(), std::pair(true, false));
    EXPECT_TRUE(Shows("Three"));

    Tap();
    // The second sms plan starts from an empty history. Without the clearing, the two earlier
    // messages would make this 3.
    EXPECT_EQ(history->Count(), 1);
    EXPECT_TRUE(Shows("Bo") && Shows("Hey"));
}

} // namespace
} // namespace Quillory::Testing
