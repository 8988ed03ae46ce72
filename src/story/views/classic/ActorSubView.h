#pragma once

#include "platform/engine/Sprite.h"
#include "story/views/AbstractSubView.h"

#include <QQmlComponent>

namespace Quillory::Story {

/// One actor on the stage. Its position and size are in the world's units, with y upwards.
class ActorView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Sprite sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QSizeF worldSize READ WorldSize NOTIFY spriteChanged)
    Q_PROPERTY(QPointF worldPosition MEMBER worldPosition NOTIFY moved)

public:
    static constexpr double ACTOR_FADE_DURATION = 0.35;
    static constexpr double ACTOR_SCALE_FACTOR = 0.65;
    static constexpr double ACTOR_POS_Y = -0.75;

    StoryViewState::Actor actor;
    QPointF worldPosition;

    void Init(QPointF actorPosition) { finalPostion = actorPosition; }
    /// Fades in while it moves to its final position.
    Engine::Task Show(const StoryViewState::Actor& shown);
    Engine::Task Show(Engine::Sprite picture);
    void Hide();

signals:
    void spriteChanged();
    void moved();

private:
    QSizeF WorldSize() const;

    Engine::Sprite sprite;
    QPointF finalPostion;
};

/// Brings the step's actors on stage, one after the other, and takes off those who have left. An actor who
/// stays keeps both place and picture.
class ActorSubView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* actorPrefab MEMBER actorPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* actorContainer MEMBER actorContainer REQUIRED)

public:
    int SortOrder() const override { return 20; }
    Engine::Task Show(StoryStep state) override;
    Engine::Task Hide(StoryStep state) override;

private:
    ActorView* GetActor(int index, int count);

    QQmlComponent* actorPrefab = nullptr;
    QQuickItem* actorContainer = nullptr;
    std::vector<ActorView*> currentActors;
};

} // namespace Quillory::Story
