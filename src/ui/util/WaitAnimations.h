#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

/// Makes the picture that it stands in blink, from its start until it is first hidden.
class AlphaAnimation : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fromAlpha MEMBER fromAlpha)
    Q_PROPERTY(double toAlpha MEMBER toAlpha)
    Q_PROPERTY(double duration MEMBER duration)

protected:
    void OnStarted() override;
    void OnDeactivated() override { tweener.Stop(); }

private:
    double fromAlpha = 0.25;
    double toAlpha = 1;
    double duration = 1.75;
    Engine::Routine tweener;
};

/// Brings in two further parts of a loading indicator, one after the other.
class LoadingAnimation : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Behaviour* object01 MEMBER object01 REQUIRED)
    Q_PROPERTY(Engine::Behaviour* object02 MEMBER object02 REQUIRED)

protected:
    void OnStarted() override { StartAnim(); }

private:
    Engine::Task StartAnim();

    Behaviour* object01 = nullptr;
    Behaviour* object02 = nullptr;
};

} // namespace Quillory::UI
