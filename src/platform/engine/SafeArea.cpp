/*
 * Keeps an item on its parent's rectangle, less fixed strips while a notched phone is simulated,
 * and lays it out again when the parent's width or height changes.
 */
#include "platform/engine/SafeArea.h"

namespace Engine {

void SafeArea::componentComplete()
{
    QQuickItem::componentComplete();
    connect(parentItem(), &QQuickItem::widthChanged, this, &SafeArea::updatePolish);
    connect(parentItem(), &QQuickItem::heightChanged, this, &SafeArea::updatePolish);
    updatePolish();
    polish();
}

void SafeArea::updatePolish()
{
    // Left, top, right, bottom: a parent of 900 by 1600 leaves 900 by 1416, starting at y 104.
    constexpr QMarginsF NOTCH_AND_HOME_BAR(0, 104, 0, 80);
    if (!parentItem()) return;
    const QMarginsF covered = simulation == Simulation::NotchedPhone ? NOTCH_AND_HOME_BAR : QMarginsF();
    const QRectF area = parentItem()->boundingRect().marginsRemoved(covered);
    setPosition(area.topLeft());
    setSize(area.size());
}

} // namespace Engine
