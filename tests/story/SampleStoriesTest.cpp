/*
 * Plays the two sample stories of the development server from start to finish, as a reader would,
 * by clicking what is on screen. SetUp signs in over the network API, Open starts a chapter
 * through its title screen, and PlayToTheEnd clicks until the player reports the end. The tests
 * then compare the diamonds spent, or the messages shown after reopening, with what the stories
 * contain.
 */
#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "story/views/chat/ChatHistory.h"
#include "tests/support/SampleGameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {
namespace {

/// The development server's chat story and outfit story, from the title screen to the closing popup.
class SampleStories : public SampleGameTest {
protected:
    /// Signs in at the server without the splash screen, which would open the home page too.
    void SetUp() override
    {
        // The splash option has to be cleared before Launch reads it. The payload of the reply
        // becomes the profile, and Settle lets that reply arrive before a test begins.
        SampleGameTest::SetUp();
        options.startWithSplash = false;
        Launch();
        ClientServerManager::SendServerCall<QString>(
            GameManager::Instance(),
            {.Uri = RestApi::PostAPI_Auth(), .Method = "POST", .BodyString = R"({"udid": "reader"})"},
            [this](const QString& reply, int) { SignIn(Json::Compact(Json::Parse(reply).at("payload"))); });
        Settle();
    }

    /// As the story sheet opens it.
    void Open(int gameId, int chapterId)
    {
        UI::BackStackManager::Instance()->PushScene(
            ChapterTitleCanvas::Instance(), true,
            {QString::number(gameId), "", QString::number(chapterId), ""});
        // A failed ASSERT returns from this method only, so callers wrap Open in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WaitUntil([] { return Story::StoryPlayer::Instance()->IsActive(); }));
    }

    /// Clicks the first of `buttons` that is shown, or else the story itself, until the chapter ends.
    void PlayToTheEnd(int gameId, int chapterId, const QStringList& buttons)
    {
        // The limit turns a story that no longer moves into a failed test instead of an endless
        // loop.
        constexpr int MOST_CLICKS = 150;
        const auto* player = Story::StoryPlayer::Instance();
        ASSERT_NO_FATAL_FAILURE(Open(gameId, chapterId));

        for (int clicks = 0; clicks < MOST_CLICKS && !player->IsChapterCompleted(); ++clicks) {
            Advance(5);
            const auto button =
                std::ranges::find_if(buttons, [this](const QString& name) { return Shows(name); });
            button == buttons.end() ? ClickAt({0.02, 0.3}) : Click(*button);
        }
        Advance(2);
        EXPECT_TRUE(player->IsChapterCompleted());
        EXPECT_TRUE(UI::BackStackManager::Instance()->IsCallbackPopupOpen());
    }

    static int Diamonds() { return GameManager::GetGameData().User->HardCurrency; }
};

TEST_F(SampleStories, TheChatStoryPlaysToItsEnd)
{
    // Comparing with the balance before the story keeps the test independent of what the server
    // grants at the start.
    const int before = Diamonds();
    PlayToTheEnd(2, 21, {"unlockPicture", "sendMessage", "choice", "direction"});
    EXPECT_EQ(before - Diamonds(), 5 + 10) << "an answer and a picture";
}

TEST_F(SampleStories, TheChatStoryOpenedAgainShowsEachMessageOnce)
{
    const auto* history = Engine::FindInChildren<Story::ChatHistory>(Story::StoryPlayer::Instance()).first();
    const QString lastShown =
        "I have the Admiral. He is unharmed. If you want to see him again, bring tuna 🐟";
    ASSERT_NO_FATAL_FAILURE(Open(2, 21));
    for (int taps = 0; taps < 5 && !Shows(lastShown); ++taps) {
        Advance(5);
        ClickAt({0.02, 0.3});
        Advance(5);
    }
    ASSERT_TRUE(Shows(lastShown));
    // The baseline is taken once the last message is visible. The count finds entries added twice
    // to the history, the copies find a message drawn twice on screen.
    const int count = history->Count();
    const qsizetype copies = FindAll(lastShown).size();

    // Two rounds, so that a surplus growing with each reopening shows as well.
    for (int reopening = 0; reopening < 2; ++reopening) {
        PressBack();
        Settle();
        ASSERT_NO_FATAL_FAILURE(Open(2, 21));
        Advance(5);
        EXPECT_EQ(history->Count(), count);
        EXPECT_EQ(FindAll(lastShown).size(), copies);
    }
}

TEST_F(SampleStories, TheOutfitStoryPlaysToItsEnd)
{
    const int before = Diamonds();
    PlayToTheEnd(3, 31, {"unlockPicture", "nextItem", "confirmOutfit", "choice"});
    // The sum of 42 depends on the picker ending on the last item of its categories, which the
    // order of the buttons brings about.
    EXPECT_EQ(before - Diamonds(), 12 + 6 + 6 + 8 + 10) << "a gown, a mask, an answer and two pictures";
}

} // namespace
} // namespace Quillory::Testing
