/*
 * Lies over an input field and tells taps from drags. A press inside a scroll view fills tapStart;
 * a long enough move or a lost grab empties it and takes the focus from the field. A release that
 * still finds it filled is replayed to the field as a tap.
 */
#include "ui/util/ScrollInputFieldFixer.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Quillory::UI::ScrollRectInputField {

void ScrollInputFieldFixer::OnCreated()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    const auto cover = [this] { setSize(Input()->size()); };
    connect(Input(), &QQuickItem::widthChanged, this, cover);
    connect(Input(), &QQuickItem::heightChanged, this, cover);
    cover();
}

void ScrollInputFieldFixer::OnStarted()
{
    Input()->setFocus(false);
}

bool ScrollInputFieldFixer::IsInScrollView() const
{
    for (const QQuickItem* item = Input(); item; item = item->parentItem())
        if (item->inherits("QQuickFlickable")) return true;
    return false;
}

void ScrollInputFieldFixer::mousePressEvent(QMouseEvent* event)
{
    // An unaccepted press goes on to the field below, and without tapStart the other handlers do
    // nothing.
    event->setAccepted(IsInScrollView());
    if (event->isAccepted()) tapStart = event->scenePosition();
}

void ScrollInputFieldFixer::mouseMoveEvent(QMouseEvent* event)
{
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    // With a threshold of 10, a move by (6, 4) still counts as a tap and one by (6, 5) begins a
    // drag.
    if (tapStart && (event->scenePosition() - *tapStart).manhattanLength() > threshold) OnBeginDrag();
}

void ScrollInputFieldFixer::mouseReleaseEvent(QMouseEvent* event)
{
    // Empties tapStart before the click is handled, so that an ungrab on release is not taken for
    // a drag, which would remove the new focus.
    if (std::exchange(tapStart, std::nullopt)) OnPointerClick(*event);
}

// The scroll view watches its children's events, and takes a drag over by itself.
void ScrollInputFieldFixer::mouseUngrabEvent()
{
    if (tapStart) OnBeginDrag();
}

void ScrollInputFieldFixer::OnBeginDrag()
{
    tapStart.reset();
    Input()->setFocus(false);
}

void ScrollInputFieldFixer::OnPointerClick(const QMouseEvent& click)
{
    Input()->forceActiveFocus(Qt::MouseFocusReason);
    // The field gets the tap after all, so that its cursor goes where the finger was.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, click.position(), click.scenePosition(), click.globalPosition(),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          click.modifiers());
        QCoreApplication::sendEvent(Input(), &event);
    }
}

} // namespace Quillory::UI::ScrollRectInputField
