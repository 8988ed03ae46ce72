/*
 * Copies a step's text into a bound property when shown and ignores requests to hide, so the
 * message stays; the three subclasses add no behaviour and only give QML distinct types.
 */
#pragma once

#include "story/bubbles/AbstractBubbleView.h"

namespace Quillory::Story {

/// A line in the chat's history. It shows whatever step it is given, and stays.
class ChatMessageBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtText MEMBER txtText NOTIFY textChanged)

public:
    Engine::Task Show(StoryStep state) override
    {
        // The step is read without a Shows check, so the caller must pass one.
        txtText = state->bubbleText;
        emit textChanged();
        return Appear();
    }
    Engine::Task Hide(StoryStep) override { return {}; }

signals:
    void textChanged();

private:
    QString txtText;
};

class ChatMessageMe : public Quillory::Story::ChatMessageBubbleView {
    Q_OBJECT
    QML_ELEMENT
};

class ChatMessageNarrative : public Quillory::Story::ChatMessageBubbleView {
    Q_OBJECT
    QML_ELEMENT
};

class ChatMessageOthers : public Quillory::Story::ChatMessageBubbleView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Quillory::Story
