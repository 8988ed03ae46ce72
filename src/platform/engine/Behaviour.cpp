/*
 * Turns Qt's completion and visibility changes into the hooks of a component. Both paths meet in
 * FollowActivation, which compares the visibility with the last state reported, so each change is
 * told once. Hooks run guarded.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Failure.h"
#include "platform/engine/Scene.h"

namespace Engine {

void Behaviour::SetActive(bool value)
{
    if (std::exchange(active, value) == value) return;
    setVisible(value);
    emit activeChanged();
}

void Behaviour::SetWantsFrames(bool value)
{
    wantsFrames = value;
    if (!wantsFrames || !isActivated)
        frames.Stop();
    else if (!frames.IsRunning())
        frames = RunFrames();
}

void Behaviour::componentComplete()
{
    QQuickItem::componentComplete();
    // A surplus instance is destroyed before any of its hooks has run.
    if (const auto* single = dynamic_cast<const SingleBase*>(this); single && single->IsSurplus()) {
        Destroy(this);
        return;
    }
    Guarded([this] { OnCreated(); });
    isCreated = true;
    FollowActivation();
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FollowActivation();
}

void Behaviour::FollowActivation()
{
    // An item that has left its window is being torn down with its parent, and is told nothing more.
    if (!isCreated || !window() || isActivated == isVisible()) return;
    isActivated = isVisible();

    // Dropping the timer cancels a start still pending: an item hidden before its first frame is
    // started after a later activation instead.
    start = {};
    if (isActivated && !isStarted) {
        start = Clock::Schedule(0, [this] {
            isStarted = true;
            OnStarted();
        });
    }
    // The wish itself is unchanged; this starts or stops the frame routine to suit the new state.
    SetWantsFrames(wantsFrames);
    Guarded([this] { isActivated ? OnActivated() : OnDeactivated(); });
}

Task Behaviour::RunFrames()
{
    while (true) {
        co_await NextFrame();
        Guarded([this] { OnFrame(); });
    }
}

} // namespace Engine
