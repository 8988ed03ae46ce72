#pragma once

#include "story/views/AbstractStoryView.h"

namespace Quillory::Story {

/// The stage: a background, the actors on it, and one bubble at a time.
class ClassicStoryView : public Quillory::Story::AbstractStoryView {
    Q_OBJECT
    QML_ELEMENT

public:
    StoryMode Mode() const override { return StoryMode::Classic; }
    void UpdateSubViews(StoryStep state) override { presentation = Present(std::move(state)); }

    bool ProcessTap() override;
    bool ProcessInput(const QString& value) override;
    bool ProcessChoice(int choice, int price, const QString& text) override;
    bool ProcessInventory(int choice, int price) override;
    bool ProcessWear(const Engine::Sprite& finalAvatar) override;

private:
    Engine::Task Present(StoryStep state);
    std::function<void()> ShowNextStep() const;
};

/// The bar over the stage, with the back button and the counters.
class ClassicTopBarView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* softCurrencyContainer MEMBER softCurrencyContainer REQUIRED)
    Q_PROPERTY(QQuickItem* hardCurrencyContainer MEMBER hardCurrencyContainer REQUIRED)

public:
    int SortOrder() const override { return 5; }
    void Init() override;
    Engine::Task Show(StoryStep) override;
    Engine::Task Hide(StoryStep) override { return {}; }

    Q_INVOKABLE void OnBackClickEvent();

private:
    QQuickItem* softCurrencyContainer = nullptr;
    QQuickItem* hardCurrencyContainer = nullptr;
};

/// A panel that has no part in the story yet.
class RushModeView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override { SetActive(false); }
};

} // namespace Quillory::Story
