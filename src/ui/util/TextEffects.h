#pragma once

#include "platform/engine/Behaviour.h"

#include <QColor>

namespace Quillory::Helpers {

/// Keeps the text that it stands in upper-cased. A binding of that text goes on working.
class ToUpper : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
    void OnActivated() override { Apply(); }

private slots:
    void Apply();
};

/// Fills the text that it stands in, cutting short with "..." what is too wide for it.
class TextTruncExt : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTextWithEllipsis(const QString& s);
};

namespace Utils {

/// Grays a text element, or gives it `color` back.
void EnableDisableGrayscale(bool value, QQuickItem* text, const QColor& color);
void EnableDisableGrayscale(bool value, const QList<QQuickItem*>& texts, const QList<QColor>& colors);

} // namespace Utils

} // namespace Quillory::Helpers
