/*
 * Tests that the message box and the selection list report an answer once, to the right caller,
 * and then close.
 */
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/dialogs/SelectionPopupScreen.h"

namespace Quillory::Testing {
namespace {

using Screens::MessageBox::MessageBoxScreen;
using Screens::SelectionPopup::SelectionPopupScreen;
using testing::ElementsAre;

class Dialogs : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        UI::BackStackManager::Instance()->PushScene(CreatePage(), true);
    }
};

TEST_F(Dialogs, ANewMessageTakesTheBoxOverAndIsAnsweredOnce)
{
    QStringList answers;
    // The second dialog takes over the box before the first is answered, so the first callback
    // must not run and its "No" button has to be gone.
    MessageBoxScreen::ShowDialogYesNo("First", "?", [&](int) { answers.append("first"); });
    MessageBoxScreen::ShowDialogOK("", "Saved", [&](int answer) { answers.append(QString::number(answer)); });
    Settle();
    EXPECT_TRUE(Shows("Confirmation"));
    EXPECT_FALSE(Shows("No"));

    Click("OK");
    // The second click comes before the box has had time to close, and must not answer again.
    Click("OK");
    EXPECT_THAT(answers, ElementsAre("1"));
    Settle();
    EXPECT_FALSE(Shows("Saved"));
}

TEST_F(Dialogs, ATapOnARowReportsItAndClosesTheList)
{
    QStringList chosen;
    SelectionPopupScreen::Instance()->Display("Fruit", QStringList{"Apple", "Pear", "Plum"}, 1,
                                              [&](const QString& id) { chosen.append(id); });
    Settle();
    // The 1 passed to Display() is the index of the chosen row, counted from 0, so "Pear" has the
    // highlight colour.
    EXPECT_EQ(Find("Pear")->property("color"), QColor("#FB4A65"));
    EXPECT_EQ(Find("Plum")->property("color"), QColor("#000000"));

    Click("Plum");
    Settle();
    // Given a plain list, the box reports the row's index as text: "Plum" is the third row, hence
    // "2".
    EXPECT_THAT(chosen, ElementsAre("2"));
    EXPECT_FALSE(Shows("Fruit"));
}

} // namespace
} // namespace Quillory::Testing
