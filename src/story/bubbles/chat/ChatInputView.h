#pragma once

#include "story/bubbles/AbstractBubbleView.h"

namespace Quillory::Story {

/// The line in which the player types a message. It keeps its text from one input step to the next.
class ChatInputView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField REQUIRED)
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY placeholderChanged)

public:
    BubbleType GetBubbleType() const override { return BubbleType::InputDialog; }
    Engine::Task Show(StoryStep state) override;

    Q_INVOKABLE void OnOkClickEvent();

signals:
    void placeholderChanged();

private:
    QQuickItem* inputField = nullptr;
    QString placeholder;
};

} // namespace Quillory::Story
