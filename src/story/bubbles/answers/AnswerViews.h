#pragma once

#include "platform/engine/Behaviour.h"
#include "story/engine/StoryViewState.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// The button of one answer, with its price.
class AnswerView : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString txtText READ Caption NOTIFY answerChanged)
    Q_PROPERTY(QString txtCost READ CostText NOTIFY answerChanged)
    Q_PROPERTY(bool costObj READ HasPrice NOTIFY answerChanged)

public:
    using Answer = StoryViewState::ChoiceBubble;
    using ClickAction = std::function<void(const Answer&)>;

    virtual void Init(const Answer& answer, ClickAction clickAction);
    Q_INVOKABLE void OnClickEvent();

signals:
    void answerChanged();

private:
    QString Caption() const { return answer.text; }
    bool HasPrice() const { return answer.price > 0; }
    QString CostText() const { return HasPrice() ? QString::number(answer.price) : ""; }

    Answer answer;
    ClickAction clickAction;
};

class ChoiceView : public Quillory::Story::AnswerView {
    Q_OBJECT
    QML_ELEMENT
};

/// A fixed button, named after its direction.
class DirectionView : public Quillory::Story::AnswerView {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnswerView::Init;
    /// Takes the first answer whose value is its name in lower case, and hides when there is none.
    void Init(const std::vector<Answer>& directionsArr, ClickAction clickAction);
};

class InventoryView : public Quillory::Story::AnswerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)

public:
    void Init(const Answer& inventoryItem, ClickAction clickAction) override;

private:
    PictureSlot* const image = new PictureSlot(this);
};

} // namespace Quillory::Story
