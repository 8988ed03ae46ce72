/*
 * Walks through the pages behind the bottom tabs, checking the back stack for which page is on top
 * and the screen for what it shows. The TabPages tests start the sample game and switch with
 * OpenTab, while the RewardsPage test signs in with its own small document and pushes the page by
 * hand. Popups and balances change only after a reply, so those tests wait or settle before they
 * look.
 */
#include "core/GameManager.h"
#include "screens/library/LibraryScreenPage.h"
#include "screens/rewards/TodayEventScreen.h"
#include "store/StoreScreen.h"
#include "tests/support/SampleGameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {
namespace {

using Screens::Library::LibraryScreenPage;
using Screens::TodayEvent::TodayEventScreen;
using TabPages = SampleGameTest;
using RewardsPage = GameTest;

TEST_F(TabPages, TheTabsKeepAtMostOnePageOverTheHomePage)
{
    Start();
    const UI::BackStackManager* stack = UI::BackStackManager::Instance();
    const auto* home = stack->PeekScene();
    OpenTab(2);
    EXPECT_EQ(stack->PeekScene(), LibraryScreenPage::Instance());
    OpenTab(1);
    EXPECT_EQ(stack->PeekScene(), TodayEventScreen::Instance());
    // Going from tab 2 to tab 1 replaces the library instead of piling up, so the home page lies
    // directly beneath.
    EXPECT_EQ(stack->PeekScene_1(), home);
    OpenTab(0);
    EXPECT_EQ(stack->PeekScene(), home);
    EXPECT_EQ(stack->PeekScene_1(), nullptr);

    OpenTab(2);
    PressBack();
    Settle();
    // The selected state sits two parents above the label. Back must move the tab bar's mark as
    // well as the page.
    EXPECT_EQ(Find("Home")->parentItem()->parentItem()->property("isSelected"), true);
}

TEST_F(TabPages, TheLibraryFollowsOnlyItsOwnTabsAndLeadsToTheStoreAndTheSettings)
{
    Start();
    OpenTab(2);
    EXPECT_TRUE(Shows("The Lantern of Gull Point"));
    Press("ROMANCE");
    Press("Stars");
    ASSERT_TRUE(Store::StoreScreen::IsOpen());
    // The store has tabs of its own. Switching one there must leave the library on ROMANCE, which
    // the titles after the return prove.
    Press("DIAMONDS");
    PressBack();
    Settle();
    EXPECT_TRUE(Shows("Midnight Masquerade"));
    EXPECT_FALSE(Shows("The Lantern of Gull Point"));

    Press("Settings");
    EXPECT_TRUE(Shows("Language"));
}

TEST_F(TabPages, ARewardCardBringsItsPopup)
{
    Start();
    OpenTab(1);
    Click(FindAll("rewardButton").last());
    Settle();
    EXPECT_TRUE(UI::BackStackManager::Instance()->IsCallbackPopupOpen());
}

TEST_F(TabPages, ABalanceThatTheServerRefreshesShowsAtOnce)
{
    Start();
    OpenTab(1);
    const int before = GameManager::GetGameData().User->SoftCurrency;
    ASSERT_TRUE(Shows(QString::number(before)));
    Click(FindAll("Collect").last());
    // The popup marks the arrival of the reply. The balance behind it must already be the new one
    // while it is open.
    ASSERT_TRUE(WaitUntil([] { return UI::BackStackManager::Instance()->IsCallbackPopupOpen(); }));
    Settle();
    EXPECT_EQ(GameManager::GetGameData().User->SoftCurrency, before + 500);
    EXPECT_TRUE(Shows(QString::number(before + 500))) << "while the notice is still open";
    EXPECT_FALSE(Shows(QString::number(before)));
}

TEST_F(RewardsPage, ShowsGiftsOnlyWhenThereAreAnyAndRunsOnlyTheFirstButton)
{
    // Both buttons have an action, but only the first is shown and run: "Other" stays hidden.
    const QString buttons =
        R"({"items": [{"title": "Go", "actions": [{"name": "external", "url": "http://a"}]},
                                          {"title": "Other", "actions": [{"name": "rate"}]}]})";
    TodayEventScreen* page = TodayEventScreen::Instance();
    SignIn(
        R"({"screens": {"rewards": {"gifts": {"title": "Presents"}, "widgets": {"items": [{"title": "Bare"},
        {"buttons": )" +
        buttons + "}]}}}}");
    page->LoadScreen();
    UI::BackStackManager::Instance()->PushScene(page, true);
    Settle();
    EXPECT_TRUE(Shows("Bare") && Shows("1000"));
    // Gifts with a title but no items leave out their heading too.
    EXPECT_FALSE(Shows("Presents") || Shows("Other"));
    Click("Go");

    SignIn(R"({"user": {"soft_currency": 40}, "screens": {"rewards": {"gifts": {"title": "Presents",
        "items": [{"title": "Box", "buttons": )" +
           buttons + "}]}}}}");
    // The page is still on the stack, so loading it again must replace the old widgets and the
    // balance in place.
    page->LoadScreen();
    EXPECT_TRUE(Shows("Presents") && Shows("40"));
    EXPECT_FALSE(Shows("Bare"));
    Click("Box");
    // One address comes from "Go" and one from "Box", so each click ran its action once.
    EXPECT_EQ(phone.openedAddresses, QStringList(2, "http://a"));
}

} // namespace
} // namespace Quillory::Testing
