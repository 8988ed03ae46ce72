#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::UI::ScrollRectInputField {

/// Covers the input field that it stands in, so that a drag over the field scrolls the list around it and
/// only a plain tap focuses it. Outside a scroll view it does nothing.
class ScrollInputFieldFixer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
    void OnStarted() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QQuickItem* Input() const { return parentItem(); }
    bool IsInScrollView() const;
    void OnBeginDrag();
    void OnPointerClick(const QMouseEvent& click);

    /// Where the press began, in the window, for as long as it may still become a tap.
    std::optional<QPointF> tapStart;
};

} // namespace Quillory::UI::ScrollRectInputField
