#pragma once

#include "platform/engine/Sprite.h"
#include "story/bubbles/TextTypewriterEffect.h"
#include "story/views/AbstractSubView.h"

namespace Quillory::Story {

/// How a chapter is presented. The story player hands it the steps; it hands back what the player does.
class AbstractStoryView : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using StoryMode = StoryViewState::StoryMode;

    virtual StoryMode Mode() const = 0;
    void SetStoryPlayer(StoryPlayer* player) { storyPlayer = player; }
    void SetCurrentTypeWriter(TextTypewriterEffect* textTypewriter) { currentTypeWriter = textTypewriter; }

    /// A tap on the view: it finishes the typing, or else advances a step that a tap can advance.
    Q_INVOKABLE virtual void OnPointerClick();

    /// Collects and sets up the sub-views that are active, the first time it is called.
    virtual void Init();
    virtual void UpdateSubViews(StoryStep state) = 0;
    virtual void HandleEndOfChapter();

    // Each gives whether the step was carried out. A `price` is in hard currency.
    virtual bool ProcessTap() = 0;
    virtual bool ProcessInput(const QString& value) = 0;
    virtual bool ProcessChoice(int choice, int price, const QString& text) = 0;
    virtual bool ProcessInventory(int choice, int price) = 0;
    virtual bool ProcessWear(const Engine::Sprite& finalAvatar) = 0;

    /// Forgets the steps shown so far, in a view that keeps them.
    virtual void CleanUp() {}
    virtual void OnChapterStarted();
    virtual void OnStoryLeft();

protected:
    /// Everything that leaves goes before anything arrives.
    Engine::Task HideThenShow(StoryStep state);

    StoryPlayer* storyPlayer = nullptr;
    bool isTapable = false;
    /// The presentation of the latest step.
    Engine::Routine presentation;

private:
    TextTypewriterEffect* currentTypeWriter = nullptr;
    QList<AbstractSubView*> subViews;
};

} // namespace Quillory::Story
