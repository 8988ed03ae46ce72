/*
 * Types a step's line in a bubble: the subclass decorates it, the bubble appears, and its
 * typewriter is registered with the story view before the typing starts.
 */
#include "story/bubbles/text/TextBubbleViews.h"

#include "core/TextUtils.h"
#include "story/engine/StoryPlayer.h"
#include "story/views/AbstractStoryView.h"

namespace Quillory::Story {

void TextBubbleView::Init()
{
    typeWriterEffect->Init();
    SetActive(false);
}

Engine::Task TextBubbleView::Show(StoryStep state)
{
    if (!Shows(state)) return {};
    Decorate(*state);
    txtHeader = state->bubbleHeader;
    emit lineChanged();

    // Shown first: a hidden typewriter types nothing.
    const Engine::Task appearance = Appear();
    storyView->SetCurrentTypeWriter(typeWriterEffect);
    typeWriterEffect->TypeText(state->bubbleText);
    return appearance;
}

void TextBubbleView::OnPointerClick()
{
    storyView->OnPointerClick();
}

void TextBubbleView::OnHidden()
{
    // The story view must not go on using the typewriter of a hidden bubble.
    storyView->SetCurrentTypeWriter(nullptr);
}

void NPCBubbleView::Decorate(const StoryViewState& state)
{
    // A step without a colour keeps the one an earlier step brought.
    if (state.bubbleHeaderColor.isEmpty()) return;
    bubbleHeaderImage = Utils::GetColor(state.bubbleHeaderColor);
    emit headerColorChanged();
}

void MeBubbleView::Decorate(const StoryViewState&)
{
    imgAvatar->SetSprite(Player()->GetAvatarImage());
    // Without a valid avatar the slot is hidden.
    imgAvatar->SetActive(imgAvatar->GetSprite().IsValid());
}

} // namespace Quillory::Story
