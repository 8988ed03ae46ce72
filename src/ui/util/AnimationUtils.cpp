/*
 * Moves two panels at once, one out of their parent and one into it, by tweening their anchored
 * positions. SetRectTransform has to run before the first slide, because the side positions follow
 * from the screen size it measures; while that size is 0 they coincide with the middle. The four
 * public slides differ in the sides they pass and in whether the panels keep their height. The
 * task of the leaving panel is shared by all callers, and IsAnimating reports on it alone.
 */
#include "ui/util/AnimationUtils.h"

#include "platform/engine/Placement.h"

namespace Quillory::Helpers::AnimationUtils {
namespace {

using namespace Engine;

enum class Axes { Both, OnlyX };

// Asking the task, rather than keeping a flag, stays right when a panel is destroyed on its way out.
Task leaving;

Task SlideOut(Behaviour* panel, QPointF exit)
{
    co_await Tween::Move(panel, exit, animationTime, currentEase);
    // Comes after the awaited tween, so that the panel stays visible on its way out.
    panel->SetActive(false);
}

void Slide(Behaviour* toHide, QPointF exit, Behaviour* toShow, QPointF entrance, Axes axes)
{
    const auto target = [axes](const QQuickItem* panel, QPointF position) {
        // With OnlyX, a panel at height 40 that is sent to (-800, 0) goes to (-800, 40).
        return axes == Axes::Both ? position : QPointF(position.x(), AnchoredPosition(panel).y());
    };
    leaving = SlideOut(toHide, target(toHide, exit));
    toShow->SetActive(true);
    SetAnchoredPosition(toShow, target(toShow, entrance));
    Tween::Move(toShow, target(toShow, initialPosition), animationTime, currentEase);
}

} // namespace

bool IsAnimating()
{
    return leaving.IsRunning();
}

void SetRectTransform(const QList<Behaviour*>& screens, QQuickItem* parent)
{
    for (Behaviour* screen : screens) SetAndStretchToParentSize(screen, parent);
    if (screens.isEmpty()) return;
    screenSize = screens.first()->size();
    SetAnimPositions();
}

void SetAndStretchToParentSize(QQuickItem* mRect, QQuickItem* parent)
{
    mRect->setParentItem(parent);
    mRect->setTransformOrigin(QQuickItem::Center);
    mRect->setPosition({0, 0});
    mRect->setSize(parent->size());
    SetAnchoredPosition(mRect, {0, 0});
}

void SetAnimPositions()
{
    initialPosition = {0, 0};
    leftPossition = {-screenSize.width(), 0};
    rightPosition = {screenSize.width(), 0};
}

void SlideForward(Behaviour* toHide, Behaviour* toShow)
{
    Slide(toHide, leftPossition, toShow, rightPosition, Axes::Both);
}

void SlideBack(Behaviour* toHide, Behaviour* toShow)
{
    Slide(toHide, rightPosition, toShow, leftPossition, Axes::Both);
}

void SlideForwardX(Behaviour* toHide, Behaviour* toShow)
{
    Slide(toHide, leftPossition, toShow, rightPosition, Axes::OnlyX);
}

void SlideBackX(Behaviour* toHide, Behaviour* toShow)
{
    Slide(toHide, rightPosition, toShow, leftPossition, Axes::OnlyX);
}

} // namespace Quillory::Helpers::AnimationUtils
