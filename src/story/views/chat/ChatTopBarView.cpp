/*
 * Fills the bar from the step that first shows it and passes its two buttons on to the menu.
 */
#include "story/views/chat/ChatTopBarView.h"

#include "ui/audio/AudioManager.h"

namespace Quillory::Story {

void ChatTopBarView::Init()
{
    SetActive(false);
    menuView->SetActive(false);
    imgThumbnail->SetSprite({});
}

Engine::Task ChatTopBarView::Show(StoryStep state)
{
    if (IsActive()) co_return;
    imgThumbnail->Fetch(state->phoneThumbnail);
    txtNPCName = state->phoneTitle;
    // Writing the member directly emits nothing, so bindings to txtNPCName need this signal.
    emit partnerChanged();
    SetActive(true);
}

void ChatTopBarView::OnBackClickEvent()
{
    menuView->OnExitClickEvent();
}

void ChatTopBarView::OnSettingsClickEvent()
{
    PlayClickSound();
    menuView->SetActive(true);
}

} // namespace Quillory::Story
