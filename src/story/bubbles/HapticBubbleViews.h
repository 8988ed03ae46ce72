#pragma once

#include "story/bubbles/AbstractBubbleView.h"

namespace Quillory::Story {

/// Vibrates the phone with the step's pattern, and then advances the story by itself. It has no look.
class VibrateBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Milliseconds between two vibrations.
    static constexpr int VIBRATIONS_DELAY = 100;

    BubbleType GetBubbleType() const override { return BubbleType::Vibrations; }
    Engine::Task Show(StoryStep state) override;
    void OnStoryLeft() override { selfAdvance.Stop(); }

protected:
    virtual void Accompany(double /*duration*/) {}

private:
    Engine::Task AdvanceAfter(double duration);

    Engine::Routine selfAdvance;
};

/// The same, with a shake of the picture.
class ShakeBubbleView : public Quillory::Story::VibrateBubbleView {
    Q_OBJECT
    QML_ELEMENT
    /// What shakes; the whole story view unless the layout says otherwise.
    Q_PROPERTY(QQuickItem* camera MEMBER camera)

public:
    BubbleType GetBubbleType() const override { return BubbleType::Shaking; }

private:
    void Accompany(double duration) override;

    QQuickItem* camera = nullptr;
    Engine::Routine shake;
};

} // namespace Quillory::Story
