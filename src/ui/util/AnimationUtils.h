#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Tween.h"

/// Slides between panels of one size, each of which covers their common parent. Positions are anchored
/// positions (platform/engine/Placement.h).
namespace Quillory::Helpers::AnimationUtils {

inline QPointF initialPosition, leftPossition, rightPosition;
inline QSizeF screenSize{0, 0};
inline Engine::Tween::Ease currentEase = QEasingCurve::OutQuad;
inline double animationTime = 0.3;

bool IsAnimating();

/// Makes each screen cover `parent`, and measures the slides by the first.
void SetRectTransform(const QList<Engine::Behaviour*>& screens, QQuickItem* parent);
void SetAndStretchToParentSize(QQuickItem* mRect, QQuickItem* parent);
void SetAnimPositions();

/// Forward is out to the left and in from the right. The X forms leave the panels at the height they have.
void SlideForward(Engine::Behaviour* toHide, Engine::Behaviour* toShow);
void SlideBack(Engine::Behaviour* toHide, Engine::Behaviour* toShow);
void SlideForwardX(Engine::Behaviour* toHide, Engine::Behaviour* toShow);
void SlideBackX(Engine::Behaviour* toHide, Engine::Behaviour* toShow);

} // namespace Quillory::Helpers::AnimationUtils
