/*
 * Plays small scripted chapters in chat mode and checks the message history that grows from them.
 * A test calls Play with a list of steps, then taps for the next message or presses an answer, and
 * reads the result from the screen, from the history's count or from the positions of its items.
 * The history belongs to a story and outlives a single visit, so tests that need an empty chat
 * give each case its own game id. Leaving must come before the same story is played again.
 */
#include "story/views/chat/ChatHistory.h"
#include "tests/story/ChapterScript.h"

namespace Quillory::Testing {
namespace {

using namespace Script;

// Tea is free and Cake costs 5 diamonds, so one question serves both the plain and the paid case.
const Json::Value CHOICE = Dialog("me", {Entry("Tea", {}, 1), Entry("Cake", {Priced(5)}, 2)});

const Json::Value DIRECTION = Json::Parse(R"({"type": "me", "display": [
    {"choice": 1, "type": "direction", "value": "left"}, {"choice": 2, "type": "direction", "value": "right"}]})");

class ChatStory : public ScriptedChapter {
protected:
    static Story::ChatHistory* History()
    {
        // Looks the history up on each call. It must exist already, since first() needs a list
        // that is not empty.
        return Engine::FindInChildren<Story::ChatHistory>(Player()).first();
    }

    /// The texts of the messages in the scene, from the top.
    static QStringList Messages()
    {
        // The order of the child items need not be the order on the screen, so they are sorted by
        // height. Only items in the scene are read, which suits short chats.
        QList<QQuickItem*> messages = History()->childItems();
        std::ranges::sort(messages, {}, &QQuickItem::y);
        QStringList texts;
        for (const QQuickItem* message : std::as_const(messages))
            texts << message->property("txtText").toString();
        return texts;
    }

    static List NumberedLines(int count)
    {
        List lines;
        for (int i = 1; i <= count; ++i) lines.push_back(Speech(PARTNER, "Line " + std::to_string(i)));
        return lines;
    }

    /// Where the middle of a text is, in fractions of the window.
    QPointF PlaceOf(const QString& text)
    {
        // Rendering brings the layout up to date before any position is read.
        Render();
        const QQuickItem* item = Find(text);
        // A text that is not there gets a place outside the window, so IsInView is false for it.
        if (!item) return {-1, -1};
        // Half the width of the text itself is used, because the item may be wider than its words
        // and would hide which side they are on.
        const QPointF middle =
            item->mapToScene({item->property("contentWidth").toDouble() / 2, item->height() / 2});
        return {middle.x() / item->window()->width(), middle.y() / item->window()->height()};
    }
    // The top 8 percent of the window do not count as view.
    bool IsInView(const QString& text) { return QRectF(0, 0.08, 1, 0.92).contains(PlaceOf(text)); }
};

TEST_F(ChatStory, GrowsByOneMessageATapOnItsWritersSide)
{
    Play({"chat",
          {Speech(PARTNER, "Hi"), Speech(PARTNER, "Hello", "me"), Line("Later"), Media("videos"),
           Media("sounds"), Speech(PARTNER, "Bye")}});
    // This tap brings "Hello". Only 0.3 seconds later the next one falls into its fade and must be
    // ignored.
    ClickAt({0.5, 0.6});
    Advance(0.3);
    Tap();
    EXPECT_FALSE(Shows("Later")) << "a tap during the fade advances nothing";
    EXPECT_LT(PlaceOf("Hi").x(), 0.3);
    EXPECT_GT(PlaceOf("Hello").x(), 0.7);
    EXPECT_GT(PlaceOf("Hello").y(), PlaceOf("Hi").y());

    for (const char* next : {"Later", "Video", "Voice message", "Bye"}) {
        Tap();
        EXPECT_TRUE(Shows(next)) << next;
    }
    EXPECT_EQ(History()->Count(), 6);
    // Five steps follow the first message at 10 stars each: 1000 - 50 = 950. The ignored tap cost
    // nothing.
    EXPECT_EQ(User().SoftCurrency, 950);
}

TEST_F(ChatStory, EchoesAnAnswerAndShowsTheNextStepAtAFreeTap)
{
    Play({"chat", {CHOICE, Speech(PARTNER, "Yum"), Speech(PARTNER, "More")}});
    // Nine stars do not cover the 10 of a step, so the answer is refused as a whole: no message
    // appears and no diamonds go.
    User().SoftCurrency = 9;
    Press("Cake");
    EXPECT_EQ(History()->Count(), 0);
    EXPECT_EQ(User().HardCurrency, 100);

    User().SoftCurrency = 100;
    Press("Cake");
    EXPECT_TRUE(Shows("Cake"));
    EXPECT_FALSE(Shows("Tea") || Shows("Yum"));
    EXPECT_EQ(User().HardCurrency, 95);
    // The answer is echoed alone. It takes a separate tap to bring the partner's reply, and 10
    // stars are gone once that shows.
    Tap();
    EXPECT_TRUE(Shows("Yum"));
    EXPECT_EQ(User().SoftCurrency, 90);
    Tap();
    EXPECT_TRUE(Shows("More"));
    EXPECT_EQ(User().SoftCurrency, 80);
}

TEST_F(ChatStory, EchoesTypedTextAndKeepsItInTheField)
{
    // Both fields store under "cat". The second must therefore offer the typed "Tom" and not its
    // preset "X", with its own label as the placeholder.
    Play({"chat", {Input("Name?", "cat", "X"), Speech(PARTNER, "Hi [cat]"), Input("Again?", "cat", "X")}});
    EXPECT_TRUE(Shows("Name?"));
    Click("chatInput");
    Type("Tom");
    Press("sendMessage");
    EXPECT_TRUE(Shows("Tom"));
    EXPECT_FALSE(Shows("chatInput"));
    Tap();
    EXPECT_TRUE(Shows("Hi Tom"));
    Tap();
    ASSERT_TRUE(Shows("chatInput"));
    EXPECT_EQ(Find("chatInput")->property("text"), "Tom");
    EXPECT_EQ(Find("chatInput")->property("placeholder"), "Again?");
}

TEST_F(ChatStory, AnotherStoryStartsWithAnEmptyChatItsOwnPartnerAndNoPendingTap)
{
    Play({.mode = "chat",
          .dialogs = {Speech(PARTNER, "Old"), CHOICE},
          .thumbnail = server.ServePicture("juno.png")});
    EXPECT_EQ(ColorOf("chatThumbnail"), Qt::red);
    Leave();
    // Another chapter of the same game: the old messages stay, and the new partner name is not
    // taken over.
    Play({.mode = "chat",
          .dialogs = {CHOICE, Speech(PARTNER, "Unseen")},
          .chapterId = 12,
          .partner = "Ignored"});
    EXPECT_TRUE(Shows("Old") && Shows("Juno")) << "the same story goes on in the same chat";
    // Leaves right after an answer, while the next message still waits for a tap. Nothing of that
    // may reach the next story.
    Press("Tea");
    Leave();

    Play({.mode = "chat", .dialogs = NumberedLines(2), .gameId = 2, .partner = "Max"});
    EXPECT_EQ(History()->Count(), 1);
    EXPECT_FALSE(Shows("Old"));
    EXPECT_TRUE(Shows("Max"));
    // This story has no thumbnail, so the picture of the one before must be gone.
    EXPECT_TRUE(PictureOf("chatThumbnail").isNull());
    Tap();
    EXPECT_TRUE(Shows("Line 2"));
}

TEST_F(ChatStory, AChapterOpenedAgainShowsEveryMessageOnceAsItWasThen)
{
    const List lines = NumberedLines(4);
    const List choice = {Line("Hi"), CHOICE, Speech(PARTNER, "Yum")};
    // The server gives the place where the chapter was left, or an earlier one when a save did not reach it.
    const struct {
        List dialogs;
        int taps;
        const char* answer;
        // The dialog to resume from, counted from 0. It may lie before the place that the player
        // really reached.
        int reopenedAt;
        QStringList shown;
    } cases[] = {
        {lines, 2, nullptr, 2, {"Line 1", "Line 2", "Line 3"}},
        {lines, 2, nullptr, 1, {"Line 1", "Line 2"}},
        {choice, 1, "Tea", 2, {"Hi", "Tea", "Yum"}},
        {choice, 1, "Tea", 1, {"Hi"}},
    };
    int gameId = 1;
    for (const auto& [dialogs, taps, answer, reopenedAt, shown] : cases) {
        SCOPED_TRACE(shown.join(", ").toStdString());
        Play({.mode = "chat", .dialogs = dialogs, .gameId = gameId});
        for (int i = 0; i < taps; ++i) Tap();
        if (answer) Press(answer);
        // The second round catches messages that each reopening would add once more.
        for (int reopening = 0; reopening < 2; ++reopening) {
            Leave();
            Play({.mode = "chat", .dialogs = dialogs, .gameId = gameId, .dialog = reopenedAt});
            EXPECT_EQ(Messages(), shown);
        }
        // Each case gets a story of its own, so no history is carried into the next.
        ++gameId;
    }
    // The last case stopped at the question, so answering it must add "Tea" and "Yum" once each.
    Press("Tea");
    Tap();
    EXPECT_EQ(Messages(), QStringList({"Hi", "Tea", "Yum"})) << "it goes on from there";
}

TEST_F(ChatStory, TheBackButtonAndTheMenuCloseTheStory)
{
    Play({"chat", NumberedLines(2)});
    Press("Menu");
    // A tap beside the open menu neither closes it nor brings the next message, so the count stays
    // 1.
    Tap();
    Press("Keep reading");
    EXPECT_EQ(History()->Count(), 1);
    Press("Menu");
    Press("Leave the story");
    EXPECT_FALSE(IsStoryOnTop());

    Play({"chat", NumberedLines(2)});
    // The story was left through its menu. Opened again, it must not come back with the menu still
    // open.
    EXPECT_FALSE(Shows("Leave the story"));
    Press("Back");
    EXPECT_FALSE(IsStoryOnTop());
}

TEST_F(ChatStory, TheTapHintWaitsWhileTheMenuIsOpen)
{
    Play({"chat", NumberedLines(2)});
    const QQuickItem* hint = Player()->findChild<QQuickItem*>("tapToContinue");
    // It blinks, so what counts is how bright it grows over a while.
    const auto brightestOver = [&](double seconds) {
        double brightest = 0;
        // Samples the opacity every 0.1 seconds, since a single look could fall into a dark
        // moment.
        for (double waited = 0; waited < seconds; waited += 0.1) {
            Advance(0.1);
            brightest = std::max(brightest, hint->opacity());
        }
        return brightest;
    };
    EXPECT_GT(brightestOver(15), 0.9);

    Press("Menu");
    // Opening the menu hides a hint that was already blinking, and the 15 seconds after it show
    // that no new one starts.
    EXPECT_EQ(hint->opacity(), 0);
    EXPECT_EQ(brightestOver(15), 0) << "nor does one come while it is open";

    Press("Keep reading");
    EXPECT_GT(brightestOver(15), 0.9);
}

TEST_F(ChatStory, ALongHistoryScrollsByDragAndKeepsOnlyWhatIsNearInTheScene)
{
    List lines = NumberedLines(50);
    lines.push_back(CHOICE);
    Play({"chat", lines});
    // The first line is there from the start, so 49 taps reach the fiftieth. Fewer than 25 items
    // in the scene show that far messages are taken out.
    for (int i = 1; i < 50; ++i) Tap();
    EXPECT_TRUE(IsInView("Line 50"));
    EXPECT_LT(History()->childItems().size(), 25);

    // Each drag pulls the content down by 0.7 of the window height, towards the older messages.
    for (int i = 0; i < 6; ++i) Drag({0.5, 0.2}, {0.5, 0.9});
    EXPECT_TRUE(IsInView("Line 1"));
    EXPECT_FALSE(Shows("Line 50"));
    EXPECT_FALSE(Shows("Tea")) << "a drag is no tap";

    Tap();
    EXPECT_TRUE(IsInView("Line 50"));
    EXPECT_LT(PlaceOf("Line 50").y(), PlaceOf("Tea").y() - 0.03) << "the answers cover no message";
}

TEST_F(ChatStory, TheTapHintKeepsClearOfEveryKindOfAnswer)
{
    const Json::Value input = Input("Name?", "cat", "");
    const struct {
        Json::Value step;
        const char* answer;
    } steps[] = {{input, "chatInput"}, {input, "sendMessage"}, {CHOICE, "choice"}, {DIRECTION, "direction"}};
    // It blinks in the same place, whether it is seen or not.
    const QQuickItem* hint = Player()->findChild<QQuickItem*>("tapToContinue");
    // Both rectangles are brought into scene coordinates, because the hint and the answers have
    // different parents.
    const auto area = [](const QQuickItem* item) {
        return item->mapRectToScene({0, 0, item->width(), item->height()});
    };

    int gameId = 1;
    for (const auto& [step, answer] : steps) {
        SCOPED_TRACE(answer);
        // A new game id for each step starts with an empty chat, so that nothing earlier shifts
        // the answer.
        Play({.mode = "chat", .dialogs = {step}, .gameId = gameId++});
        Render();
        ASSERT_TRUE(Find(answer));
        EXPECT_FALSE(area(hint).intersects(area(Find(answer))));
        Leave();
    }
}

TEST_F(ChatStory, ADirectionIsEchoedWithoutAnEmptyBalloon)
{
    Play({"chat", {DIRECTION, Speech(PARTNER, "Here")}});
    const double before = History()->implicitHeight();
    Press("direction");
    // The choice is counted as a message although it has no text. Its height may grow by the
    // spacing but not by a balloon, and 40 lies between the two.
    EXPECT_EQ(History()->Count(), 1);
    // A balloon is over 80 units high; the spacing of a message is 18.
    EXPECT_LT(History()->implicitHeight() - before, 40);
    Tap();
    EXPECT_TRUE(Shows("Here"));
}

TEST_F(ChatStory, ItsMessagesKeepTheirPlacesWhileTheChatIsOutOfSight)
{
    Play({"chat", {CHOICE, Speech(PARTNER, "Here")}});
    Press("Tea");
    Tap();
    const double height = History()->implicitHeight();
    ASSERT_GT(height, 0);
    // Hides the player and shows it again. The height must hold in both states, or the messages
    // would jump when the chat returns.
    for (const bool isShown : {false, true}) {
        Player()->setVisible(isShown);
        Render();
        EXPECT_EQ(History()->implicitHeight(), height) << isShown;
    }
    // Qt logs this warning when a property's binding ends up depending on itself, which heights
    // tied to visibility can cause.
    EXPECT_FALSE(Logged("Binding loop"));
}

} // namespace
} // namespace Quillory::Testing
