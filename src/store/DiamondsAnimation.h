#pragma once

#include "platform/engine/Single.h"
#include "ui/util/ParticleBurst.h"

namespace Quillory::Screens::StoreScreen {

/// The scene's burst of diamonds, which celebrates a claim.
class DiamondsAnimation : public Quillory::UI::ParticleBurst, public Engine::Single<DiamondsAnimation> {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayParticleSystem() { Play(Engine::Sprite::Packaged("Icons/diamond")); }
};

} // namespace Quillory::Screens::StoreScreen
