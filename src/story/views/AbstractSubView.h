#pragma once

#include "platform/engine/Behaviour.h"
#include "story/engine/StoryViewState.h"

namespace Quillory::Story {

class AbstractStoryView;
class StoryPlayer;

/// A part of a story view. At every step all parts are asked to hide and then to show, each awaited in turn.
class AbstractSubView : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Its place in both passes, ascending.
    virtual int SortOrder() const { return 0; }
    void SetParentView(AbstractStoryView* view) { storyView = view; }

    virtual void Init() { SetActive(false); }
    virtual Engine::Task Show(StoryStep state) = 0;
    virtual Engine::Task Hide(StoryStep state) = 0;

    virtual void OnChapterStarted() {}
    /// Whatever it still waits for must not move the story any more.
    virtual void OnStoryLeft() {}

protected:
    StoryPlayer* Player() const;

    /// Activates it with a fade, and ends with that fade; at once when it is already shown.
    Engine::Task FadeIn(double duration);
    /// Deactivates it, without a fade.
    void Conceal();

    AbstractStoryView* storyView = nullptr;

private:
    Engine::Routine fade;
};

} // namespace Quillory::Story
