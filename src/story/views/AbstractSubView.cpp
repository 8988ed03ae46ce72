#include "story/views/AbstractSubView.h"

#include "platform/engine/Tween.h"
#include "story/engine/StoryPlayer.h"

namespace Quillory::Story {

using namespace Engine;

StoryPlayer* AbstractSubView::Player() const
{
    return FindInParents<StoryPlayer>(this);
}

// The fade is not what is awaited: it must reach its end even when a newer step cuts this one short.
Task AbstractSubView::FadeIn(double duration)
{
    if (IsActive()) co_return;
    setOpacity(0);
    SetActive(true);
    fade = Tween::Fade(this, 1, duration);
    co_await Wait(duration);
}

void AbstractSubView::Conceal()
{
    fade.Stop();
    setOpacity(0);
    SetActive(false);
}

} // namespace Quillory::Story
