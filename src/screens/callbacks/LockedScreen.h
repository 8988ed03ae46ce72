#pragma once

#include "platform/engine/Behaviour.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::Callbacks {

/// A panel that stands in for something the player cannot enter yet.
class LockedScreen : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgBackground MEMBER imgBackground CONSTANT)
    Q_PROPERTY(QString txtHeading MEMBER txtHeading NOTIFY filled)
    Q_PROPERTY(QString txtDescription MEMBER txtDescription NOTIFY filled)

public:
    void Init(const QString& bg, const QString& heading, const QString& description);

signals:
    void filled();

private:
    PictureSlot* imgBackground = new PictureSlot(this);
    QString txtHeading, txtDescription;
};

} // namespace Quillory::Screens::Callbacks
