/*
 * Ties the player's tap hint to the menu's activation, so that the hint is held while the menu is
 * open and released when it closes.
 */
#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::Story {

/// The menu inside a chat story.
class PopupMenuView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnExitClickEvent();

protected:
    void OnCreated() override { SetActive(false); }
    void OnActivated() override { HoldTapHint(true); }
    void OnDeactivated() override { HoldTapHint(false); }

private:
    void HoldTapHint(bool isHeld);
};

} // namespace Quillory::Story
