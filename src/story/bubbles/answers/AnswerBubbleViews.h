#pragma once

#include "story/bubbles/AbstractBubbleView.h"
#include "story/bubbles/answers/AnswerViews.h"

#include <QQmlComponent>

namespace Quillory::Story {

/// A bubble through which the player answers a step. Between two steps of its type it stays on screen while
/// the stage changes, but takes no answer until it shows the new step.
class AnswerBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Engine::Task Show(StoryStep state) override;
    Engine::Task Hide(StoryStep state) override;

protected:
    using Answer = AnswerView::Answer;

    virtual void Fill(const StoryViewState& state) = 0;
    /// Passes an answer on to the story view.
    virtual void Pass(const Answer&) {}

    /// What an answer's button does: it passes the answer on, or opens the store when that costs too much.
    AnswerView::ClickAction Picker();
    /// Replaces the buttons in `container` by one for each answer.
    void ListAnswers(const std::vector<Answer>& answers, QQmlComponent* prefab, QQuickItem* container);

private:
    void Pick(const Answer& answer);
};

class ChoicesBubbleView : public Quillory::Story::AnswerBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* choicePrefab MEMBER choicePrefab REQUIRED)
    Q_PROPERTY(QQuickItem* choiceContainer MEMBER choiceContainer REQUIRED)

public:
    BubbleType GetBubbleType() const override { return BubbleType::ChoicesNormal; }

private:
    void Fill(const StoryViewState& state) override
    {
        ListAnswers(state.choices, choicePrefab, choiceContainer);
    }
    void Pass(const Answer& answer) override;

    QQmlComponent* choicePrefab = nullptr;
    QQuickItem* choiceContainer = nullptr;
};

/// Its buttons are the DirectionViews of its layout.
class DirectionsBubbleView : public Quillory::Story::AnswerBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::ChoicesDirections; }

private:
    void Fill(const StoryViewState& state) override;
    void Pass(const Answer& answer) override;
};

class InventoryBubbleView : public Quillory::Story::AnswerBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* inventoryPrefab MEMBER inventoryPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* inventoryContainer MEMBER inventoryContainer REQUIRED)

public:
    BubbleType GetBubbleType() const override { return BubbleType::ChoicesInventory; }

private:
    void Fill(const StoryViewState& state) override
    {
        ListAnswers(state.choices, inventoryPrefab, inventoryContainer);
    }
    void Pass(const Answer& answer) override;

    QQmlComponent* inventoryPrefab = nullptr;
    QQuickItem* inventoryContainer = nullptr;
};

class InputBubbleView : public Quillory::Story::AnswerBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtLabel MEMBER txtLabel NOTIFY labelChanged)
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField REQUIRED)

public:
    BubbleType GetBubbleType() const override { return BubbleType::InputDialog; }
    Q_INVOKABLE void OnOkClickEvent();

signals:
    void labelChanged();

private:
    void Fill(const StoryViewState& state) override;

    QString txtLabel;
    QQuickItem* inputField = nullptr;
};

} // namespace Quillory::Story
