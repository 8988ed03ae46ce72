/*
 * Shifts an item by an offset held in a transform attached to it. The transform is made when a
 * position is first set; until then the position reads as zero.
 */
#include "platform/engine/Placement.h"

#include <QMatrix4x4>
#include <QQuickItem>

namespace Engine {
namespace {

/// A transform rather than x and y, which belong to the item's anchors or layout.
class Offset : public QQuickTransform {
public:
    static inline const QString NAME = "anchoredPosition";

    explicit Offset(QQuickItem* item) : QQuickTransform(item)
    {
        setObjectName(NAME);
        appendToItem(item);
    }

    static Offset* Of(const QQuickItem* item)
    {
        // The cast relies on the name: a direct child transform called this must be an Offset.
        return static_cast<Offset*>(item->findChild<QQuickTransform*>(NAME, Qt::FindDirectChildrenOnly));
    }

    QPointF Position() const { return position; }
    void SetPosition(QPointF value)
    {
        if (std::exchange(position, value) != value) update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // Positive y moves the item up, while Qt's y grows downwards: (10, 5) draws it 10 to the
        // right and 5 higher.
        matrix->translate(float(position.x()), float(-position.y()));
    }

private:
    QPointF position;
};

} // namespace

QPointF AnchoredPosition(const QQuickItem* item)
{
    const Offset* offset = Offset::Of(item);
    return offset ? offset->Position() : QPointF();
}

void SetAnchoredPosition(QQuickItem* item, QPointF position)
{
    Offset* offset = Offset::Of(item);
    (offset ? offset : new Offset(item))->SetPosition(position);
}

} // namespace Engine
