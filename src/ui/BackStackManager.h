#pragma once

#include "core/model/Envelope.h"
#include "platform/engine/Service.h"
#include "ui/CustomCanvasSceneObject.h"

#include <QPointer>

namespace Quillory::UI {

/// The order of the screens and their modals, the back key, and the queue of server callbacks.
class BackStackManager : public Engine::Service<BackStackManager> {
public:
    using Screen = CustomCanvasSceneObject;

    BackStackManager();

    /// The Index of the screen being left and of the one being entered.
    int oldSceneIndex = 0;
    int newSceneIndex = 0;

    /// The top screen, and the one below it; null when there is none.
    Screen* PeekScene() const { return menuStack.value(menuStack.size() - 1); }
    Screen* PeekScene_1() const { return menuStack.value(menuStack.size() - 2); }
    bool ContainsScene(const Screen* instance) const { return menuStack.contains(instance); }
    bool HasModalOpen() const { return PeekScene() && !PeekScene()->arrModalScreens.isEmpty(); }

    void PushScene(Screen* newScene, bool hidePrevious, const QStringList& customInitParams = {});
    /// With one screen left, asks whether to quit.
    void PopScene();
    void ReplaceScene(Screen* newScene, int replaceCount, const QStringList& customInitParams = {});
    void ReplaceAllScenes(Screen* newScene, const QStringList& customInitParams = {});

    /// A modal that is already open over the top screen is brought to the front, not opened twice.
    void PushModal(Screen* newScene, const QStringList& customInitParams = {});
    void PopModal();
    void PopAllModals();
    /// Closes this very modal, whichever screen it is open over and whatever lies over it.
    void CloseModal(Screen* modal);

    void SetBlockUI(bool b);
    bool IsUIBlocked() const { return uiBlocker && uiBlocker->isVisible(); }
    static void SortTwoScreens(Screen* fromScreen, Screen* toScreen);

    void AddCallbackList(const std::vector<Base::Callback>& newCallbacksList);
    /// Dispatches the newest waiting callback. Asked in the middle of a change of screens, it does so once
    /// the change is complete.
    void ConsumeOneCallback();
    void SetAsCallbackPopupOpened() { _isCallbackPopup = true; }
    void SetAsCallbackPopupClosed() { _isCallbackPopup = false; }
    bool IsCallbackPopupOpen() const { return _isCallbackPopup; }
    size_t WaitingCallbacks() const { return callbacksList.size(); }

private:
    class Busy;

    void OnBackKey();
    void AskToExit();
    void BeginTransition(const Screen* fromScreen, const Screen* toScreen);
    void DispatchRequestedCallbacks();
    static void CloseModalsOf(Screen* screen);
    static void ForEachModal(const Screen* screen, void (Screen::*step)());

    QList<Screen*> menuStack;
    QPointer<QQuickItem> uiBlocker;
    bool wasExitDeclined = false;

    std::vector<Base::Callback> callbacksList;
    bool _isCallbackPopup = false;
    bool isCallbackRequested = false;
    int busyDepth = 0;
};

} // namespace Quillory::UI
