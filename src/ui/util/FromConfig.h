#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

/// Gives the picture or text that it stands in the configuration's colour of that key.
class ColorFromConfig : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key REQUIRED)

protected:
    void OnStarted() override;

private:
    QString key;
};

/// Gives the text that it stands in the configuration's size of that key. A missing key reads as 0, which no
/// font can have: the text then keeps its size.
class FontSizeFromConfig : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key REQUIRED)

protected:
    void OnStarted() override;

private:
    QString key;
};

} // namespace Quillory::UI
