#pragma once

#include "core/model/Envelope.h"
#include "ui/CustomCanvasSceneObject.h"

#include <QQmlComponent>

namespace Quillory::Screens::Callbacks {

/// Runs `step` now or, while the splash screen has yet to give way to the first pages, once it has: whatever
/// opened before that would be closed with it.
void AfterFirstPages(const QObject* owner, std::function<void()> step);

/// A modal that is made for one server callback. It holds the callback queue from the moment it is filled
/// until it goes away, however that happens, and then destroys itself.
class CallbackPresenter : public Quillory::UI::CustomCanvasSceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~CallbackPresenter() override;

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::ModalStyle; }
    bool DontAffectBars() const override { return true; }
    void OnScreenClose() override;

protected:
    /// Takes the queue, runs `fill` and opens the modal as soon as it can stay.
    void Present(const std::function<void()>& fill);
    /// Closes this very modal; nothing when it is closing already.
    void Close();

private:
    void PushModal();

    bool holdsQueue = false;
};

} // namespace Quillory::Screens::Callbacks
