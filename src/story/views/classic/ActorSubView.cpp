/*
 * Keeps the actors on stage in line with the step, matching them by name. Hide runs first and
 * drops the views whose name is gone; Show then creates a view for each name not yet there and
 * awaits its entrance before the next. The list currentActors carries the cast from one step to
 * the next.
 */
#include "story/views/classic/ActorSubView.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "ui/assets/AssetCache.h"
#include "ui/util/SceneUtils.h"

#include <algorithm>

namespace Quillory::Story {

using namespace Engine;

Task ActorView::Show(const StoryViewState::Actor& shown)
{
    actor = shown;
    return Show(Helpers::AssetCache::Instance()->LoadSprite(actor.image));
}

Task ActorView::Show(Sprite picture)
{
    sprite = picture;
    emit spriteChanged();
    // The start is captured by value because worldPosition changes with every call. From x = 3 to
    // -0.7, half the progress gives 1.5 - 0.35 = 1.15.
    const auto enter = [this, start = worldPosition](double progress) {
        setOpacity(progress);
        worldPosition = start * (1 - progress) + finalPostion * progress;
        emit moved();
    };
    // Applies the starting state at once, so the picture is transparent before the tween's first
    // update.
    enter(0);
    // Not awaited itself, so that the entrance ends even when the step is cut short.
    Tween::Run(this, ACTOR_FADE_DURATION, enter);
    co_await Wait(ACTOR_FADE_DURATION);
}

void ActorView::Hide()
{
    Destroy(this);
}

QSizeF ActorView::WorldSize() const
{
    return QSizeF(sprite.Texture().size()) * ACTOR_SCALE_FACTOR / Sprite::PIXELS_PER_UNIT;
}

Task ActorSubView::Hide(StoryStep state)
{
    std::erase_if(currentActors, [&](ActorView* view) {
        const bool hasLeft =
            std::ranges::count(state->actors, view->actor.name, &StoryViewState::Actor::name) == 0;
        if (hasLeft) view->Hide();
        return hasLeft;
    });
    return {};
}

Task ActorSubView::Show(StoryStep state)
{
    const int count = int(state->actors.size());
    for (int index = 0; index < count; ++index) {
        const StoryViewState::Actor& actor = state->actors[index];
        if (std::ranges::any_of(currentActors,
                                [&](const ActorView* view) { return view->actor.name == actor.name; }))
            continue;
        // Listed before its entrance is awaited, so that a step cut short still leaves the actor
        // known to the next Hide and Show.
        currentActors.push_back(GetActor(index, count));
        co_await currentActors.back()->Show(actor);
    }
}

// Only a pair stands apart; a lone actor and a crowd stand in the middle.
ActorView* ActorSubView::GetActor(int index, int count)
{
    constexpr double PAIR_X[] = {-0.7, 0.7};
    auto* view = Utils::Instantiate<ActorView>(actorPrefab, actorContainer);
    view->worldPosition = QPointF(count + 1, ActorView::ACTOR_POS_Y);
    view->Init({count == 2 ? PAIR_X[index] : 0, ActorView::ACTOR_POS_Y});
    return view;
}

} // namespace Quillory::Story
