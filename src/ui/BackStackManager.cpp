/*
 * Keeps the stack of screens, each with its own list of modals, and drives them through opening,
 * pausing, resuming and closing. A change of screens records the two indexes that the slide
 * direction depends on and raises the UI blocker; the screens lift it when they have finished
 * opening, resuming or closing. Server callbacks wait in a list of their own, and a Busy guard
 * delays their dispatch until the outermost change is over. The back key goes to the message box
 * first, then to a modal or the top screen.
 */
#include "ui/BackStackManager.h"

#include "core/GameManager.h"
#include "platform/engine/Scene.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::UI {
namespace {

using Screens::MessageBox::MessageBoxScreen;

constexpr int MODAL_BASE_ORDER = 20;

} // namespace

/// Holds callbacks back while it lives. A presenter that is closed by a change of screens asks for the next
/// callback, which must not open over a stack that is half changed.
class BackStackManager::Busy {
public:
    explicit Busy(BackStackManager* stack) : stack(stack) { ++stack->busyDepth; }
    Busy(const Busy&) = delete;
    ~Busy()
    {
        // Dispatches while the depth is still 1, so a Busy made by a callback counts to 2 and
        // leaves its requests to the loop already running here.
        if (stack->busyDepth == 1) stack->DispatchRequestedCallbacks();
        --stack->busyDepth;
    }

private:
    BackStackManager* stack;
};

BackStackManager::BackStackManager() : Service("_BackStackManager")
{
    Engine::Scene* scene = Engine::Scene::Instance();
    uiBlocker = scene->Root()->findChild<QQuickItem*>("UIBlockerForScreenTransitions-Canvas");
    scene->OnBackKey.Add(this, [this] { OnBackKey(); });
}

void BackStackManager::PushScene(Screen* newScene, bool hidePrevious, const QStringList& customInitParams)
{
    Screen* fromScreen = PeekScene();
    if (fromScreen == newScene) return;

    const Busy busy(this);
    BeginTransition(fromScreen, newScene);
    SortTwoScreens(fromScreen, newScene);
    const bool wasCovered = ContainsScene(newScene);
    menuStack.append(newScene);
    newScene->OnScreenInit(customInitParams);
    // The new screen may have given up and left while it was being opened.
    if (fromScreen && hidePrevious && PeekScene() != fromScreen) {
        fromScreen->OnScreenPause();
        ForEachModal(fromScreen, &Screen::OnScreenPause);
    }
    // A screen that is also further down the stack may have modals that were paused with it.
    if (wasCovered) ForEachModal(newScene, &Screen::ResumeWithAnimation);
}

void BackStackManager::PopScene()
{
    if (menuStack.size() == 1) AskToExit();
    if (menuStack.size() < 2) return;

    const Busy busy(this);
    Screen* fromScreen = menuStack.takeLast();
    Screen* toScreen = PeekScene();
    BeginTransition(fromScreen, toScreen);
    CloseModalsOf(fromScreen);
    SortTwoScreens(fromScreen, toScreen);
    toScreen->ResumeWithAnimation();
    fromScreen->CloseWithAnimation();
    ForEachModal(toScreen, &Screen::ResumeWithAnimation);
}

void BackStackManager::ReplaceScene(Screen* newScene, int replaceCount, const QStringList& customInitParams)
{
    if (PeekScene() == newScene) return;

    const Busy busy(this);
    Screen* fromScreen = nullptr;
    // With a count of 0, or one above the stack's size, nothing is taken and the new screen goes
    // on top without pausing the one below.
    if (replaceCount > 0 && menuStack.size() >= replaceCount) {
        fromScreen = menuStack.takeLast();
        BeginTransition(fromScreen, newScene);
        // The old index ends as that of the lowest screen taken: replacing three of A, B, C, D
        // leaves B's, and an AutoSlide of the new screen goes by it.
        for (int taken = 1; taken < replaceCount; ++taken) oldSceneIndex = menuStack.takeLast()->Index();
    }
    SetBlockUI(true);
    SortTwoScreens(fromScreen, newScene);
    // If the screen now uncovered is the new one, it is reused: N, B with a count of 1 becomes N,
    // not N, N.
    if (PeekScene() != newScene) menuStack.append(newScene);
    if (fromScreen) {
        CloseModalsOf(fromScreen);
        fromScreen->CloseWithAnimation();
    }
    newScene->OnScreenInit(customInitParams);
    // A screen brought back from below may have modals that were paused with it.
    ForEachModal(newScene, &Screen::ResumeWithAnimation);
}

void BackStackManager::ReplaceAllScenes(Screen* newScene, const QStringList& customInitParams)
{
    const Busy busy(this);
    for (bool isTop = true; !menuStack.isEmpty(); isTop = false) {
        Screen* screen = menuStack.takeLast();
        BeginTransition(screen, newScene);
        CloseModalsOf(screen);
        isTop ? screen->CloseWithAnimation() : screen->CloseWithoutAnimation();
    }
    menuStack.append(newScene);
    newScene->OnScreenInit(customInitParams);
}

void BackStackManager::PushModal(Screen* newScene, const QStringList& customInitParams)
{
    if (menuStack.isEmpty()) return;
    QList<Screen*>& modals = PeekScene()->arrModalScreens;
    // Taking it out first moves an open modal to the end. The orders are then dealt afresh: three
    // modals get 21, 22 and 23.
    modals.removeOne(newScene);
    modals.append(newScene);
    int order = MODAL_BASE_ORDER;
    for (Screen* modal : modals) modal->setZ(++order);
    newScene->OnScreenInit(customInitParams);
}

void BackStackManager::PopModal()
{
    if (HasModalOpen())
        CloseModal(PeekScene()->arrModalScreens.last());
    else if (PeekScene())
        PeekScene()->ResumeWithoutAnimation();
}

void BackStackManager::PopAllModals()
{
    const Busy busy(this);
    // The newest go first and without animation; the oldest is left for PopModal, which closes it
    // the usual way and resumes the screen.
    while (HasModalOpen() && PeekScene()->arrModalScreens.size() > 1)
        PeekScene()->arrModalScreens.takeLast()->CloseWithoutAnimation();
    PopModal();
}

void BackStackManager::CloseModal(Screen* modal)
{
    const Busy busy(this);
    Screen* top = PeekScene();
    if (top && top->arrModalScreens.removeOne(modal)) {
        SetBlockUI(true);
        modal->CloseWithAnimation();
        top->ResumeWithoutAnimation();
        ForEachModal(top, &Screen::ResumeWithoutAnimation);
        return;
    }
    for (Screen* covered : std::as_const(menuStack))
        if (covered->arrModalScreens.removeOne(modal)) return modal->CloseWithoutAnimation();
}

void BackStackManager::SetBlockUI(bool b)
{
    if (uiBlocker) uiBlocker->setVisible(b);
}

void BackStackManager::SortTwoScreens(Screen* fromScreen, Screen* toScreen)
{
    if (!fromScreen || !toScreen) return;
    fromScreen->setZ(0);
    toScreen->setZ(1);
}

void BackStackManager::AddCallbackList(const std::vector<Base::Callback>& newCallbacksList)
{
    // New callbacks go to the end and are also taken from the end: after A, B the first one
    // dispatched is B. While a callback popup is open they only wait.
    callbacksList.insert(callbacksList.end(), newCallbacksList.begin(), newCallbacksList.end());
    if (!_isCallbackPopup) ConsumeOneCallback();
}

void BackStackManager::ConsumeOneCallback()
{
    const Busy busy(this);
    isCallbackRequested = true;
}

// A loop rather than a recursion through the dispatcher: the server decides how long the chain is.
void BackStackManager::DispatchRequestedCallbacks()
{
    // The flag is cleared before the callback runs, so a request made by the callback survives and
    // gives another turn. A request that finds the list empty is dropped.
    while (std::exchange(isCallbackRequested, false) && !callbacksList.empty()) {
        const Base::Callback callback = std::move(callbacksList.back());
        callbacksList.pop_back();
        const bool isHandled = Engine::Guarded([&] { GameManager::Instance()->CheckOneCallback(callback); });
        // A callback that failed without a popup being open leaves no popup whose closing could
        // ask for the next one, so the loop goes on by itself.
        if (!isHandled && !_isCallbackPopup) isCallbackRequested = true;
    }
}

void BackStackManager::OnBackKey()
{
    // The message box hears the press first, so that the press which opens it cannot also answer it.
    wasExitDeclined = false;
    if (MessageBoxScreen::Instance()) MessageBoxScreen::Instance()->OnBackKey();

    // With one screen left, a press that has just declined the exit stops here; passed on, it
    // could reach PopScene and put the question again.
    if (HasModalOpen())
        PopModal();
    else if (menuStack.size() == 1 && wasExitDeclined)
        return;
    else if (PeekScene())
        PeekScene()->OnBackKey();
}

void BackStackManager::AskToExit()
{
    const QString title =
        Localization::LocalizationManager::Instance()->GetValueForKey("EXIT_APP_TITLE", true);
    MessageBoxScreen::ShowDialogYesNo(title, Localized("EXIT_APP_TEXT"), [this](int answer) {
        if (answer == MessageBoxScreen::DIALOG_YES)
            Engine::Scene::Instance()->Quit();
        else
            wasExitDeclined = true;
    });
}

// Must run before the screens animate, since they read both indexes to choose a side.
void BackStackManager::BeginTransition(const Screen* fromScreen, const Screen* toScreen)
{
    if (fromScreen) oldSceneIndex = fromScreen->Index();
    newSceneIndex = toScreen->Index();
    SetBlockUI(true);
}

void BackStackManager::CloseModalsOf(Screen* screen)
{
    while (!screen->arrModalScreens.isEmpty()) screen->arrModalScreens.takeLast()->CloseWithoutAnimation();
}

void BackStackManager::ForEachModal(const Screen* screen, void (Screen::*step)())
{
    // Works on a copy, newest first, as a step may open or close modals and so change the list.
    const QList<Screen*> modals = screen->arrModalScreens;
    for (auto modal = modals.rbegin(); modal != modals.rend(); ++modal) (*modal->*step)();
}

} // namespace Quillory::UI
