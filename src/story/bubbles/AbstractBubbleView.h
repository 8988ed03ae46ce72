#pragma once

#include "story/views/AbstractSubView.h"

namespace Quillory::Story {

/// A sub-view that shows one kind of step: it fades in for a step of its type and hides at once for any
/// other.
class AbstractBubbleView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using BubbleType = StoryViewState::BubbleType;
    static constexpr double BUBBLE_FADE_DURATION = 0.5;

    int SortOrder() const override { return 30; }
    virtual BubbleType GetBubbleType() const { return BubbleType::Me; }

    Engine::Task Show(StoryStep state) override { return Shows(state) ? Appear() : Engine::Task(); }
    Engine::Task Hide(StoryStep state) override
    {
        if (!Shows(state)) Disappear();
        return {};
    }
    /// The last bubble of the chapter before must not show while the first step is being set.
    void OnChapterStarted() override { Disappear(); }

protected:
    bool Shows(const StoryStep& state) const { return state->bubbleType == GetBubbleType(); }
    Engine::Task Appear() { return FadeIn(BUBBLE_FADE_DURATION); }
    virtual void OnHidden() {}

private:
    void Disappear()
    {
        if (!IsActive()) return;
        Conceal();
        OnHidden();
    }
};

} // namespace Quillory::Story
