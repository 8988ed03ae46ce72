/*
 * Puts fake screens and modals on the shared back stack, moves the clock by hand and checks poses,
 * drawing order, closings, the tab bar and the input blocker. The helpers that push a page or a
 * modal let the transition finish before they return. Tests that look at a transition in progress
 * therefore call the stack directly and step the clock themselves. A page records what the stack
 * did to it, and the assertions read those records together with its opacity, scale and offset.
 */
#include "platform/engine/Placement.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"
#include "ui/LoadingPanel.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/tapbar/TapBarMenu.h"

#include <random>

namespace Quillory::Testing {
namespace {

using Screens::MessageBox::MessageBoxScreen;
using UI::BackStackManager;
using enum UI::AnimationStyle;

// Taken from the screens themselves, so the tests can stop just before or just after a transition
// ends even if its length changes.
constexpr double TRANSITION = UI::CustomCanvasSceneObject::ANIMATE_TIME;
constexpr auto EXIT_QUESTION = "LEAVING SO SOON?";

/// A screen that answers as it is told and counts how often it is opened and closed.
struct Page : UI::CustomCanvasSceneObject {
    // The stack learns these answers through the overrides below, so a test has to set them before
    // it pushes the page.
    UI::AnimationStyle style = None;
    int index = 0;
    bool hasTabBar = false, leavesTabBar = false;
    // Tells when a page was really closed, which for an animated pop is at the end of the exit and
    // not at the call.
    int closings = 0;
    QStringList parameters;
    // Runs last in the opening, after the parameters are stored, so a test can change the stack
    // while a push is still in progress.
    std::function<void()> onInit;
    // Offset and scale are read from this child, while opacity is read from the page itself. The
    // page is its parent, so the two are destroyed together.
    QQuickItem* const body = new QQuickItem(this);

    UI::AnimationStyle AnimateStyle() const override { return style; }
    int Index() const override { return index; }
    bool HasBottomBar() const override { return hasTabBar; }
    bool DontAffectBars() const override { return leavesTabBar; }
    void OnScreenInit(const QStringList& given) override
    {
        CustomCanvasSceneObject::OnScreenInit(given);
        parameters = given;
        if (onInit) onInit();
    }
    void OnScreenClose() override
    {
        CustomCanvasSceneObject::OnScreenClose();
        ++closings;
    }

    QPointF Offset() const { return Engine::AnchoredPosition(body); }
    // Compares exactly, with no tolerance: a transition has to finish on the final values, not
    // merely near them. A page that looks right but is disabled does not count as at rest.
    bool IsAtRest() const
    {
        return IsActive() && isEnabled() && opacity() == 1 && body->scale() == 1 && Offset().isNull();
    }
};

class ScreenStack : public GameTest {
protected:
    static BackStackManager& Stack() { return *BackStackManager::Instance(); }

    // Creates the page without telling the stack. The object parent owns its memory and the item
    // parent places it in the visual tree, so both are set.
    static Page* NewPage(UI::AnimationStyle style = AutoSlide, int index = 0)
    {
        auto* page = new Page;
        page->style = style;
        page->index = index;
        page->setParent(Engine::Scene::Instance()->Root());
        page->setParentItem(Engine::Scene::Instance()->Root());
        return page;
    }

    Page* Push(UI::AnimationStyle style = AutoSlide, int index = 0)
    {
        Page* page = NewPage(style, index);
        Stack().PushScene(page, true);
        Settle();
        return page;
    }

    Page* OpenModal()
    {
        Page* modal = NewPage(ModalStyle);
        Stack().PushModal(modal);
        Settle();
        return modal;
    }
};

TEST_F(ScreenStack, EachStyleComesFromItsHiddenPoseAndReturnsToIt)
{
    // Alpha, scale and offset are the hidden pose, expected twice: right after the push, before
    // time moves, and again once the pop has finished.
    const struct {
        UI::AnimationStyle style;
        double alpha, scale;
        QPointF offset;
    } cases[] = {{ModalStyle, 0, 0.01, {}},
                 {LeftSlide, 0, 1, {-400, 0}},
                 {RightSlide, 0, 1, {400, 0}},
                 {BottomSlide, 0, 1, {0, -600}},
                 {AutoSlide, 1, 1, {900, 0}}};
    // Gives the cases a screen to return to. Its index 0 is below the pages' 1, so AutoSlide
    // brings them in from +900 and sends them back there.
    Push(None);
    for (const auto& [style, alpha, scale, offset] : cases) {
        SCOPED_TRACE(int(style));
        Page* page = NewPage(style, 1);
        const auto pose = [page] { return std::tuple(page->opacity(), page->body->scale(), page->Offset()); };

        Stack().PushScene(page, true);
        EXPECT_EQ(pose(), std::tuple(alpha, scale, offset));
        // Stops 0.05 short of the end, where input must still be blocked; the next step of 0.1
        // lands 0.05 past it.
        Advance(TRANSITION - 0.05);
        EXPECT_TRUE(Stack().IsUIBlocked());
        Advance(0.1);
        EXPECT_TRUE(page->IsAtRest());
        EXPECT_FALSE(Stack().IsUIBlocked());

        Stack().PopScene();
        Advance(TRANSITION - 0.05);
        EXPECT_EQ(page->closings, 0);
        Advance(0.1);
        EXPECT_EQ(pose(), std::tuple(alpha, scale, offset));
        EXPECT_EQ(page->closings, 1);
    }
}

TEST_F(ScreenStack, PagesSlideInTheOrderOfTheirTabs)
{
    // A higher index enters from the right, any other from the left. The old page leaves to the
    // right only for a lower index, so 5 to 5 has both on the left side at -900.
    const struct {
        int from, to;
        double entersAt, leavesFor;
    } cases[] = {{1, 3, 900, -900}, {3, 2, -900, 900}, {5, 5, -900, -900}};
    for (const auto& [from, to, entersAt, leavesFor] : cases) {
        Page* old = Push(AutoSlide, from);
        Page* next = NewPage(AutoSlide, to);
        Stack().ReplaceScene(next, 1);
        // The starting offset is set within the call, so it can be read before the clock moves;
        // the old page's final offset needs the whole transition.
        EXPECT_EQ(next->Offset().x(), entersAt) << from << " to " << to;
        EXPECT_GT(next->z(), old->z());
        Settle();
        EXPECT_EQ(old->Offset().x(), leavesFor) << from << " to " << to;
    }
}

TEST_F(ScreenStack, ACoveredScreenKeepsItsModalsAndAPoppedOneLosesThem)
{
    Page* home = Push();
    Page* first = OpenModal();
    Page* second = OpenModal();
    // Modals of one screen are stacked by order of opening, here 21 and then 22, so the newer one
    // is drawn above the older.
    EXPECT_EQ(first->z(), 21);
    EXPECT_EQ(second->z(), 22);

    Page* cover = Push();
    Page* ofCover = OpenModal();
    EXPECT_FALSE(home->IsActive() || first->IsActive() || second->IsActive());
    EXPECT_EQ(Stack().PeekScene_1(), home);

    Stack().PopScene();
    // The modal of a popped screen is closed within the call, while an animated screen is closed
    // when its exit ends.
    EXPECT_EQ(ofCover->closings, 1);
    Settle();
    EXPECT_FALSE(cover->IsActive());
    EXPECT_TRUE(home->IsAtRest() && first->IsAtRest() && second->IsAtRest());

    // Closes the older of the two, to show that a modal can go from below another without
    // disturbing it.
    Stack().CloseModal(first);
    Settle();
    EXPECT_EQ(first->closings, 1);
    EXPECT_TRUE(second->IsAtRest());
}

TEST_F(ScreenStack, ReplacingNeverListsAScreenTwice)
{
    Page* home = Push();
    // The page is already on top, so neither call opens it again and its parameters stay empty.
    Stack().ReplaceScene(home, 1, {"ignored"});
    Stack().PushScene(home, true, {"ignored"});
    EXPECT_THAT(home->parameters, testing::IsEmpty());

    Page* library = Push();
    // Here the page lies under the one being replaced. It is opened again with the new parameters
    // and its lower entry goes, which leaves nothing beneath it.
    Stack().ReplaceScene(home, 1, {"again"});
    Settle();
    EXPECT_EQ(home->parameters, QStringList{"again"});
    EXPECT_EQ(library->closings, 1);
    EXPECT_EQ(Stack().PeekScene_1(), nullptr);

    Page* top = Push();
    Page* splash = NewPage(None);
    Stack().ReplaceAllScenes(splash);
    // The covered page is closed at once, but the visible one stays active until its exit has
    // ended.
    EXPECT_EQ(home->closings, 1);
    EXPECT_TRUE(top->IsActive());
    Settle();
    EXPECT_EQ(top->closings, 1);
    EXPECT_EQ(Stack().PeekScene(), splash);
    EXPECT_EQ(Stack().PeekScene_1(), nullptr);
}

TEST_F(ScreenStack, TheTabBarFollowsTheScreensThatHaveASay)
{
    const auto* tabBar = UI::TapBar::TapBarMenu::Instance();
    Page* home = NewPage();
    home->hasTabBar = true;
    Stack().PushScene(home, true);
    Page* popup = NewPage(ModalStyle);
    // This modal has no bottom bar either, but it leaves the decision to the screen below. The
    // plain modal opened later does have a say and hides the bar.
    popup->leavesTabBar = true;
    Stack().PushModal(popup);
    EXPECT_TRUE(tabBar->IsActive());

    OpenModal();
    EXPECT_FALSE(tabBar->IsActive());
    Stack().PopModal();
    EXPECT_TRUE(tabBar->IsActive());
}

TEST_F(ScreenStack, AScreenOpenedAgainWhileItHidesStaysVisible)
{
    Push();
    Page* page = Push();
    // The cases run in order on one stack, each starting from what the last one left, with the
    // page on top. The third removes the screen below it, and in the fourth a new page pops itself
    // while it is still being opened.
    const std::function<void()> reopenings[] = {
        [&] {
            Stack().PopScene();
            Advance(TRANSITION / 2);
            Stack().PushScene(page, true);
        },
        [&] {
            Stack().PushScene(NewPage(), true);
            Advance(TRANSITION / 2);
            Stack().PopScene();
        },
        [&] { Stack().ReplaceAllScenes(page); },
        [&] {
            Page* givesUp = NewPage(None);
            givesUp->onInit = [] { Stack().PopScene(); };
            Stack().PushScene(givesUp, true);
        },
    };
    for (int number = 0; const auto& reopen : reopenings) {
        SCOPED_TRACE(number++);
        reopen();
        Settle();
        EXPECT_TRUE(page->IsAtRest());
        EXPECT_FALSE(Stack().IsUIBlocked());
    }
}

TEST_F(ScreenStack, AnyBurstOfChangesEndsWithTheTopScreenShownAndNoBlocker)
{
    const std::array pages{Push(), NewPage(AutoSlide, 2), NewPage(None), NewPage(BottomSlide)};
    const std::array modals{NewPage(ModalStyle), NewPage(BottomSlide), NewPage(None)};
    // A fixed seed repeats the same sequence in each run, so the burst number in a failure can be
    // reproduced.
    std::mt19937 random(7);
    const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const std::function<void()> changes[] = {
        [&] { Stack().PushScene(any(pages), true); },
        [&] { Stack().ReplaceScene(any(pages), 1); },
        [&] { Stack().ReplaceAllScenes(any(pages)); },
        [&] { Stack().PeekScene_1() ? Stack().PopScene() : Stack().PopAllModals(); },
        [&] { Stack().PushModal(any(modals)); },
        [&] { Stack().CloseModal(any(modals)); },
        [&] { Stack().PopModal(); },
        [&] { Advance(TRANSITION / 2); },
    };

    for (int burst = 0; burst < 500; ++burst) {
        SCOPED_TRACE(burst);
        // The four changes follow one another without settling, so they interrupt transitions
        // unless a half-transition step happens to be drawn.
        for (int change = 0; change < 4; ++change) any(changes)();
        Settle();
        ASSERT_FALSE(Stack().IsUIBlocked());
        const auto* top = Stack().PeekScene();
        for (Page* page : pages) ASSERT_TRUE(page == top ? page->IsAtRest() : !page->IsActive());
        for (Page* modal : modals)
            ASSERT_TRUE(top->arrModalScreens.contains(modal) ? modal->IsAtRest() : !modal->IsActive());
    }
}

TEST_F(ScreenStack, TheBackKeyClosesTheNewestModalThenTheScreenThenAsksToExit)
{
    // With no screen on the stack the key does nothing visible, and a modal is refused because it
    // has no screen to belong to.
    PressBack();
    Stack().PushModal(NewPage(ModalStyle));
    EXPECT_FALSE(Stack().HasModalOpen() || Shows(EXIT_QUESTION));

    Page* home = Push();
    const std::array layers{Push(), OpenModal(), OpenModal()};
    // Walks from the newest layer to the oldest: second modal, first modal, then the screen that
    // carried them.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        EXPECT_TRUE((*layer)->IsAtRest());
        PressBack();
        Settle();
        EXPECT_EQ((*layer)->closings, 1);
    }

    // One press asks and does not answer; the next answers and does not ask.
    for (const bool isAsked : {true, false, true}) {
        PressBack();
        Settle();
        EXPECT_EQ(Shows(EXIT_QUESTION), isAsked);
    }
    EXPECT_TRUE(home->IsAtRest());
    EXPECT_FALSE(phone.hasQuit);
    Click("Yes");
    EXPECT_TRUE(phone.hasQuit);
}

TEST_F(ScreenStack, AnyOtherMessageSharesTheBackKeyWithTheStack)
{
    Page* home = Push();
    Push();
    std::optional<int> answer;
    MessageBoxScreen::ShowDialogOK("Note", "Text", [&](int given) { answer = given; });
    // One press does both: it answers the message with DIALOG_NO and pops the upper screen.
    PressBack();
    EXPECT_EQ(answer, MessageBoxScreen::DIALOG_NO);
    EXPECT_EQ(Stack().PeekScene(), home);
}

TEST_F(ScreenStack, TheBlockerSwallowsTapsDuringATransition)
{
    // Lies at z 50, above the modal depths of 21 and 22, so a tap is stopped only if the blocker
    // is higher still. The second click proves that the target can be hit.
    QQuickItem* target =
        Create("MouseArea { property int taps; anchors.fill: parent; z: 50; onClicked: ++taps }");
    Stack().PushScene(NewPage(), true);
    Click(target);
    EXPECT_EQ(target->property("taps"), 0);
    Settle();
    Click(target);
    EXPECT_EQ(target->property("taps"), 1);
}

TEST_F(ScreenStack, TheNetworkBannerGoesWhenItsFirstShowingEnds)
{
    auto* panel = UI::LoadingPanel::Instance();
    panel->ShowErrorNetwork();
    Advance(2);
    panel->ShowErrorNetwork();
    // Now 3.4 seconds after the first call and 1.4 after the second. The banner is gone by 3.6, so
    // the second call did not extend it.
    Advance(1.4);
    EXPECT_TRUE(panel->IsErrorNetworkShown());
    Advance(0.2);
    EXPECT_FALSE(panel->IsErrorNetworkShown());
}

} // namespace
} // namespace Quillory::Testing
