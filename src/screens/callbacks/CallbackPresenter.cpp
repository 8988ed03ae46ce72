/*
 * Ties the life of a modal to the callback queue. Present takes the queue and fills the modal,
 * which is pushed once the first pages are up, or closed if filling fails. OnScreenClose gives the
 * queue back, starts the next callback and destroys the modal; the destructor does the release for
 * one that never got there.
 */
#include "screens/callbacks/CallbackPresenter.h"

#include "core/ActionEvents.h"
#include "core/Shell.h"
#include "platform/engine/Scene.h"
#include "ui/BackStackManager.h"

namespace Quillory::Screens::Callbacks {

using UI::BackStackManager;

void AfterFirstPages(const QObject* owner, std::function<void()> step)
{
    if (!Shell::Instance()->AreFirstPagesPending()) return step();
    ActionEvents::OnGameLoadedCompletely.AddOnce(owner, [step = std::move(step)] { Engine::Guarded(step); });
}

CallbackPresenter::~CallbackPresenter()
{
    if (!holdsQueue || !BackStackManager::IsInstanceNotNull()) return;
    BackStackManager* stack = BackStackManager::Instance();
    stack->SetAsCallbackPopupClosed();
    // Not at once: the whole scene may be ending.
    Engine::Clock::After(stack, 0, [stack] {
        // Another popup may have taken the queue in the meantime.
        if (!stack->IsCallbackPopupOpen()) stack->ConsumeOneCallback();
    });
}

void CallbackPresenter::Present(const std::function<void()>& fill)
{
    // Set before the fill, so that a failed one releases the queue through OnScreenClose.
    holdsQueue = true;
    BackStackManager::Instance()->SetAsCallbackPopupOpened();
    if (Engine::Guarded(fill))
        AfterFirstPages(this, [this] { PushModal(); });
    else
        OnScreenClose();
}

void CallbackPresenter::PushModal()
{
    // Without a screen to open over, nothing would ever close it.
    if (!BackStackManager::Instance()->PeekScene()) return OnScreenClose();
    BackStackManager::Instance()->PushModal(this);
}

void CallbackPresenter::Close()
{
    BackStackManager::Instance()->CloseModal(this);
}

void CallbackPresenter::OnScreenClose()
{
    CustomCanvasSceneObject::OnScreenClose();
    // The exchange lets the release happen once: a second close stops here, and the destructor
    // finds nothing to give back.
    if (!std::exchange(holdsQueue, false)) return;
    ActionEvents::OnGameLoadedCompletely.Remove(this);
    // The queue has to be marked free before the next callback is drawn from it.
    BackStackManager::Instance()->SetAsCallbackPopupClosed();
    BackStackManager::Instance()->ConsumeOneCallback();
    Engine::Destroy(this);
}

} // namespace Quillory::Screens::Callbacks
