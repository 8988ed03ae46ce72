#pragma once

#include "story/bubbles/AbstractBubbleView.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// A collection picture that the player may have to unlock with hard currency.
class AbstractPictureView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the stage's panel and the chat's message")
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)
    Q_PROPERTY(bool unlockMessage READ IsLocked NOTIFY priceChanged)
    Q_PROPERTY(QString txtCost READ CostText NOTIFY priceChanged)

public:
    Q_INVOKABLE void OnUnlockClickEvent();

signals:
    void priceChanged();

protected:
    Engine::Task ShowPicture(const StoryStep& state);
    /// Forgets the picture, and an unlock of it that is under way.
    void ClearPicture();

private:
    bool IsLocked() const { return price > 0; }
    QString CostText() const { return QString::number(price); }
    void SetPicture(const QString& file, int newPrice);

    PictureSlot* image = new PictureSlot(this);
    QString token;
    int price = 0;
    // Those of the step: a chat message outlives its chapter.
    int gameId = 0;
    int chapterId = 0;
    /// Exists while an unlock is under way, and owns its reply.
    std::unique_ptr<QObject> unlocking;
};

/// The stage's panel for a picture.
class CollectionImageView : public Quillory::Story::AbstractPictureView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::CollectionImage; }
    Engine::Task Show(StoryStep state) override { return Shows(state) ? ShowPicture(state) : Engine::Task(); }

protected:
    void OnHidden() override { ClearPicture(); }
};

/// A picture in the chat's history. It shows whatever step it is given, and stays.
class ChatMessageImage : public Quillory::Story::AbstractPictureView {
    Q_OBJECT
    QML_ELEMENT

public:
    Engine::Task Show(StoryStep state) override { return ShowPicture(state); }
    Engine::Task Hide(StoryStep) override { return {}; }
};

/// Stands for a video step; it plays nothing.
class CollectionVideoView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::CollectionVideo; }
};

/// Stands for a sound step; it plays nothing.
class CollectionAudioView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT

public:
    BubbleType GetBubbleType() const override { return BubbleType::CollectioAudio; }
};

} // namespace Quillory::Story
