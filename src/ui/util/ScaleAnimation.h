#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory {

/// Makes the button that it stands in pulse, while a shadow spreads from it and fades. It rests while hidden.
class ScaleAnimation : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* shadowImage MEMBER shadowImage REQUIRED)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(bool playAnimationOnStart MEMBER PlayAnimationOnStart)
    /// How far the shadow spreads, across and down.
    Q_PROPERTY(QPointF scaleVector MEMBER ScaleVector)

public:
    void StartAnimation();
    /// Leaves everything as it is at this moment.
    void StopAnimation();

protected:
    void OnStarted() override;
    void OnActivated() override { Play(); }
    void OnDeactivated() override { sequence.Stop(); }

private:
    void Play();

    QQuickItem* shadowImage = nullptr;
    double duration = 1;
    bool PlayAnimationOnStart = true;
    QPointF ScaleVector{1, 1};
    /// Poses button and shadow for a time of the cycle; empty while the animation is stopped.
    std::function<void(double)> pose;
    Engine::Routine sequence;
};

} // namespace Quillory
