/*
 * Plays one long session through the visible interface: launch, open the first story, read three
 * lines, quit, launch again and go on from the third line. Each step waits for a text to appear
 * before it taps, so the order of the steps matters. The star balance is compared across the
 * restart, and the back button must finally lead home.
 */
#include "core/GameManager.h"
#include "core/Shell.h"
#include "tests/support/SampleGameTest.h"

namespace Quillory::Testing {
namespace {

/// The game as a player meets it, against the development server.
class MainRoad : public SampleGameTest {
protected:
    bool Reaches(const QString& text)
    {
        // The result is that of the wait, which allows 20 seconds; the extra second afterwards
        // lets the screen move on before the next tap and does not change the answer.
        const bool isShown = WaitUntil([&] { return Shows(text); }, 20);
        Advance(1);
        return isShown;
    }

    // A failed ASSERT only leaves this helper, not the test that called it, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void OpenFirstStory()
    {
        Launch();
        ASSERT_TRUE(WaitUntil([this] { return Shows("Version " + Application::Version()); }, 1));
        ASSERT_TRUE(Reaches("The Lantern of Gull Point"));
        Click(FindAll("The Lantern of Gull Point").last());
        ASSERT_TRUE(Reaches("Read"));
        Click("Read");
        ASSERT_TRUE(Reaches("Chapter 1 · The Ninety-Ninth Stair"));
    }

    static int Stars() { return GameManager::GetGameData().User->SoftCurrency; }
};

TEST_F(MainRoad, LeadsFromTheSplashIntoAStoryThatGoesOnAfterARestart)
{
    const QString lines[] = {
        "The lighthouse at Gull Point has shone every night for forty years.",
        "This is awkward, because it was switched off forty years ago. The Lighthouse Board has sent you to "
        "make it stop.",
        "You'll be the inspector. I'm Wren: harbour pilot, postwoman and, on Tuesdays, the police. Name for "
        "the tide book?"};
    const auto tapOn = [this] {
        Advance(10);
        ClickAt({0.5, 0.5});
    };

    ASSERT_NO_FATAL_FAILURE(OpenFirstStory());
    ASSERT_TRUE(Reaches(lines[0]));
    const int starsAtFirst = Stars();
    for (const QString& line : {lines[1], lines[2]}) {
        tapOn();
        ASSERT_TRUE(Reaches(line));
    }
    // As when the window is closed.
    Engine::Scene::Instance()->Quit();

    ASSERT_NO_FATAL_FAILURE(OpenFirstStory());
    ASSERT_TRUE(Reaches(lines[2]));
    // The first balance was read after the story had opened, so the 20 stars are what went between
    // the first line and the return to the third.
    EXPECT_EQ(Stars(), starsAtFirst - 20);
    tapOn();
    EXPECT_TRUE(Reaches("What is your name?"));

    PressBack();
    EXPECT_TRUE(Reaches("Read"));
    EXPECT_TRUE(Shell::Instance()->IsHomeOnTop());
}

} // namespace
} // namespace Quillory::Testing
