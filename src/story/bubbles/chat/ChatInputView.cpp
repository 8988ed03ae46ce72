/*
 * Shows the step's input label as a placeholder and passes the typed text to the story view,
 * without clearing or filling the field.
 */
#include "story/bubbles/chat/ChatInputView.h"

#include "platform/engine/Failure.h"
#include "story/views/AbstractStoryView.h"

namespace Quillory::Story {

Engine::Task ChatInputView::Show(StoryStep state)
{
    if (!Shows(state)) return {};
    placeholder = state->inputLabel;
    emit placeholderChanged();
    return Appear();
}

void ChatInputView::OnOkClickEvent()
{
    Engine::Guarded([this] { storyView->ProcessInput(inputField->property("text").toString()); });
}

} // namespace Quillory::Story
