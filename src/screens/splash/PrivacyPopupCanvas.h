#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Single.h"

namespace Quillory::Screens::PrivacyPopup {

/// The question of privacy consent, over the splash screen and outside the stack.
class PrivacyPopupCanvas : public Engine::Behaviour,
                           public Engine::Single<PrivacyPopupCanvas, Engine::Keep::Last> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* btnRefuse MEMBER btnRefuse REQUIRED)

public:
    PrivacyPopupCanvas() { SetActive(false); }

    /// Gives whether it asks; `onPopupClose` then runs after the answer. Unless forced, it asks only once.
    bool ShowDialog(bool isForced, std::function<void()> onPopupClose);

    Q_INVOKABLE void OnYesClickEvent() { Answer(true); }
    Q_INVOKABLE void OnNoClickEvent() { Answer(false); }

protected:
    void OnCreated() override;

private:
    void Answer(bool consent);

    QQuickItem* panel = nullptr;
    QQuickItem* btnRefuse = nullptr;
    std::function<void()> OnPopupClose;
};

} // namespace Quillory::Screens::PrivacyPopup
