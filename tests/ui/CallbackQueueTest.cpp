/*
 * Tests the order in which received popups are shown, one after another.
 */
#include "tests/support/CallbackTest.h"

namespace Quillory::Testing {
namespace {

using CallbackQueue = CallbackTest;

TEST_F(CallbackQueue, ShowsOneAtATimeAndTheNewestFirst)
{
    // "Open" came last in its batch and is shown first. "Newest" does not replace it, but goes
    // ahead of the two still waiting.
    Receive({Message("popup", "Oldest"), Message("popup", "Older"), Message("popup", "Open")});
    Receive({Message("popup", "Newest")});
    for (const char* title : {"Open", "Newest", "Older", "Oldest"}) {
        ASSERT_TRUE(Shows(title)) << title;
        EXPECT_EQ(Presenters().size(), 1);
        Click("Go");
        Settle();
    }
    EXPECT_THAT(Presenters(), testing::IsEmpty());
}

TEST_F(CallbackQueue, WorksThroughAChainOfAnyLength)
{
    // The 5000 empty messages are newer, so they are worked through before the popup.
    Receive(QStringList{Message("popup", "Last")} + QStringList(5000, "{}"));
    EXPECT_TRUE(Shows("Last"));
}

} // namespace
} // namespace Quillory::Testing
