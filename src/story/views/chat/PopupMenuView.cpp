/*
 * Reaches the story player through the menu's ancestors, to close the story or to hold the tap
 * hint.
 */
#include "story/views/chat/PopupMenuView.h"

#include "platform/engine/Failure.h"
#include "story/engine/StoryPlayer.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Story {

void PopupMenuView::OnExitClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] { Engine::FindInParents<StoryPlayer>(this)->OnGamePlayClosed(); });
}

void PopupMenuView::HoldTapHint(bool isHeld)
{
    // Without a player above the menu, nothing happens.
    if (auto* player = Engine::FindInParents<StoryPlayer>(this)) player->HoldTapContinue(isHeld);
}

} // namespace Quillory::Story
