#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

namespace Quillory::UI {

/// A fountain of copies of one picture over the whole item. It takes no input, needs no graphics card, and
/// holds nothing while it is idle.
class ParticleBurst : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double DURATION = 1.5;

    /// Starts afresh, also when it is playing.
    void Play(const Engine::Sprite& sprite);
    void Stop();
    bool IsPlaying() const { return flight.IsRunning(); }

private:
    Engine::Task Fly(Engine::Sprite sprite);

    Engine::Routine flight;
};

} // namespace Quillory::UI
