/*
 * Runs each step through the sub-views in two awaited passes and turns a tap into either finished
 * typing or a move onwards. Init has to come first, because it fills the list that the passes and
 * the chapter events walk.
 */
#include "story/views/AbstractStoryView.h"

#include "platform/device/Log.h"
#include "story/engine/StoryPlayer.h"

#include <algorithm>

namespace Quillory::Story {

void AbstractStoryView::OnPointerClick()
{
    if (!storyPlayer) return;
    Engine::Guarded([this] {
        storyPlayer->StopTapContinue();
        if (currentTypeWriter && currentTypeWriter->IsTyping())
            currentTypeWriter->Skip();
        else if (isTapable)
            ProcessTap();
    });
}

void AbstractStoryView::Init()
{
    if (!subViews.isEmpty()) return;
    subViews = Engine::FindInChildren<AbstractSubView>(this);
    // This filter must run before the Init calls below, since the default AbstractSubView::Init
    // deactivates its part.
    subViews.removeIf([](const AbstractSubView* subView) { return !subView->IsActive(); });
    for (AbstractSubView* subView : std::as_const(subViews)) {
        subView->SetParentView(this);
        subView->Init();
    }
    // Stable, so parts with an equal SortOrder keep the order in which they were found.
    std::ranges::stable_sort(subViews, {}, &AbstractSubView::SortOrder);
}

void AbstractStoryView::HandleEndOfChapter()
{
    Log::Info("Chapter Completed!!!");
    // Whatever the last step was, a tap can now send the completed save again.
    isTapable = true;
}

void AbstractStoryView::OnChapterStarted()
{
    isTapable = false;
    for (AbstractSubView* subView : std::as_const(subViews)) subView->OnChapterStarted();
}

void AbstractStoryView::OnStoryLeft()
{
    // Stopped first, so that no pass still under way shows another part after the parts have been
    // told to let go.
    presentation.Stop();
    for (AbstractSubView* subView : std::as_const(subViews)) subView->OnStoryLeft();
}

Engine::Task AbstractStoryView::HideThenShow(StoryStep state)
{
    for (AbstractSubView* subView : std::as_const(subViews)) co_await subView->Hide(state);
    for (AbstractSubView* subView : std::as_const(subViews)) co_await subView->Show(state);
}

} // namespace Quillory::Story
