#pragma once

#include <QPointF>

class QQuickItem;

namespace Engine {

/// How far an item is drawn from where its layout put it, in canvas units: x to the right, y upwards.
QPointF AnchoredPosition(const QQuickItem* item);
void SetAnchoredPosition(QQuickItem* item, QPointF position);

} // namespace Engine
