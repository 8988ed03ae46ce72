#pragma once

#include "story/bubbles/AbstractBubbleView.h"
#include "story/bubbles/TextTypewriterEffect.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// A bubble that types a line. It stays for the next line of its type, which is typed in place.
class TextBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the four text bubbles")
    Q_PROPERTY(QString txtHeader MEMBER txtHeader NOTIFY lineChanged)
    Q_PROPERTY(TypeWriter::TextTypewriterEffect* typeWriterEffect MEMBER typeWriterEffect REQUIRED)

public:
    void Init() override;
    Engine::Task Show(StoryStep state) override;

    /// A line that is long enough to scroll takes the taps on it itself, and passes them on.
    Q_INVOKABLE void OnPointerClick();

signals:
    void lineChanged();

protected:
    /// Fills in what the bubble has besides its header and its line.
    virtual void Decorate(const StoryViewState&) {}
    void OnHidden() override;

private:
    QString txtHeader;
    TextTypewriterEffect* typeWriterEffect = nullptr;
};

class NarrativeBubbleView : public Quillory::Story::TextBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::Narrative; }
};

class NPCBubbleView : public Quillory::Story::TextBubbleView {
    Q_OBJECT
    QML_ELEMENT
    /// The layout's colour, until a step brings one.
    Q_PROPERTY(QColor bubbleHeaderImage MEMBER bubbleHeaderImage NOTIFY headerColorChanged)

public:
    BubbleType GetBubbleType() const override { return BubbleType::Actor; }

signals:
    void headerColorChanged();

private:
    void Decorate(const StoryViewState& state) override;

    QColor bubbleHeaderImage;
};

class MeBubbleView : public Quillory::Story::TextBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgAvatar MEMBER imgAvatar CONSTANT)

public:
    BubbleType GetBubbleType() const override { return BubbleType::Me; }

private:
    void Decorate(const StoryViewState&) override;

    PictureSlot* const imgAvatar = new PictureSlot(this);
};

class MeThoughtsBubbleView : public Quillory::Story::MeBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::MeThoughts; }
};

/// A text that the stage keeps but never fills.
class InvisibleBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textElement MEMBER text REQUIRED)

public:
    int SortOrder() const override { return 25; }
    void Init() override { text->setProperty("text", ""); }
    Engine::Task Show(StoryStep) override { return {}; }
    Engine::Task Hide(StoryStep) override
    {
        Init();
        return {};
    }
    double GetTextHeight() const { return text->height(); }

private:
    QQuickItem* text = nullptr;
};

} // namespace Quillory::Story
