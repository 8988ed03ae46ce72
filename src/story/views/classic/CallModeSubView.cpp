/*
 * Fades the call overlay in when a call plan begins and removes it at the first step in another
 * mode.
 */
#include "story/views/classic/CallModeSubView.h"

#include "ui/assets/AssetCache.h"

namespace Quillory::Story {

Engine::Task CallModeSubView::Show(StoryStep state)
{
    if (state->mode != StoryViewState::PlanMode::Call || IsActive()) return {};
    Helpers::AssetCache::Instance()->LoadSpriteIntoImage(thumbnail, state->phoneThumbnail, {}, true);
    txtTitle = state->phoneTitle;
    txtPhone = state->phoneNumber;
    emit callerChanged();
    return FadeIn(PHONE_FADE_DURATION);
}

Engine::Task CallModeSubView::Hide(StoryStep state)
{
    // Further steps of the same call leave the overlay up, so it does not fade in again.
    if (state->mode != StoryViewState::PlanMode::Call) Conceal();
    return {};
}

} // namespace Quillory::Story
