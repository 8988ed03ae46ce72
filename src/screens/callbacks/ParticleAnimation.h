#pragma once

#include "ui/assets/PictureSlot.h"
#include "ui/util/ParticleBurst.h"

#include <QPointer>

namespace Quillory::Screens::Callbacks {

/// A burst of a picture that the server names, over the whole interface. It ends when the screen changes.
class ParticleAnimation : public Quillory::UI::ParticleBurst {
    Q_OBJECT
    QML_ELEMENT

public:
    /// When the picture is not to be had, the burst plays with the one before.
    void Init(const QString& image);

protected:
    void OnFrame() override;

private:
    void PlayParticleSystem();

    PictureSlot* texture = new PictureSlot(this);
    QPointer<QQuickItem> currentPeek;
};

} // namespace Quillory::Screens::Callbacks
