#pragma once

#include "platform/engine/Task.h"

#include <QEasingCurve>
#include <QQuickItem>

#include <functional>

/// Changes over time. Each is a Task: await it, keep it in a Routine, or let it run. A tween starts from the
/// value it finds, sets its first value in the next frame and ends exactly on its target.
namespace Engine::Tween {

using Ease = QEasingCurve::Type;
constexpr Ease DEFAULT_EASE = QEasingCurve::OutQuad;

/// Calls `apply` each frame with the eased progress, from 0 to 1.
Task Run(const QObject* owner, double duration, std::function<void(double)> apply, Ease ease = DEFAULT_EASE);

enum class Looping { Restart, Yoyo };

/// Calls `apply` each frame, without end, with the seconds into a cycle of length `duration`. Every second
/// cycle of a Yoyo runs backwards.
Task Loop(const QObject* owner, double duration, Looping looping, std::function<void(double)> apply);

/// The eased progress at `time` of a stretch that begins at `start`: 0 before it, 1 after it.
double Progress(double time, double start, double duration, Ease ease = DEFAULT_EASE);

Task Fade(QQuickItem* item, double alpha, double duration, Ease ease = DEFAULT_EASE);
Task Scale(QQuickItem* item, double scale, double duration, Ease ease = DEFAULT_EASE);
/// Moves the item's anchored position (Placement.h).
Task Move(QQuickItem* item, QPointF position, double duration, Ease ease = DEFAULT_EASE);

} // namespace Engine::Tween
