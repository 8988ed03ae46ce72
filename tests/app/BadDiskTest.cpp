/*
 * Checks that the game stays playable when its files cannot be written, first on a full disk and
 * then with a folder that cannot be made. Both tests open a story, play a step through the fixture
 * and look for the failure in the log.
 */
#include "core/GameManager.h"
#include "screens/actions/DynamicButtonActions.h"
#include "tests/support/SampleGameTest.h"

#include <QFile>

namespace Quillory::Testing {
namespace {

class BadDisk : public SampleGameTest {
protected:
    void OpenStory()
    {
        UI::DynamicButtonActions::RunActions({{.name = "launchStory", .id = 1}});
        Advance(8);
    }

    void ExpectAStepToBePlayed()
    {
        const int stars = GameManager::GetGameData().User->SoftCurrency;
        ClickAt({0.5, 0.2});
        Advance(3);
        // A price of exactly 10 shows that the click was taken as a step.
        EXPECT_EQ(GameManager::GetGameData().User->SoftCurrency, stars - 10);
    }
};

TEST_F(BadDisk, AFullDiskIsNamedAndTheGameGoesOn)
{
    Start();
    FillDiskFor(DataPath("res2/cached_files"));
    OpenStory();
    EXPECT_TRUE(Shows("Your device is out of space. Free some up and try again."));
    Press("OK");
    // Now the save is what fails, so the step is played while its result cannot be stored.
    FillDiskFor(DataPath("res2/local_save.json"));
    ExpectAStepToBePlayed();
    EXPECT_TRUE(Logged("local_save.json: No space left"));
}

TEST_F(BadDisk, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn)
{
    // A file in the folder's place stops even a test that runs as root.
    QFile obstacle(ScratchPath("data"));
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    Start();
    OpenStory();
    ExpectAStepToBePlayed();
    EXPECT_TRUE(Logged("Cannot write " + DataPath("res2/local_save.json")));
}

} // namespace
} // namespace Quillory::Testing
