/*
 * Coroutine tweens that wake once a frame, read the engine clock and pass a value to a callback.
 * Fade, Scale and Move capture the item's present value and give Run a blending function; Run
 * takes its eased fraction from Progress. Loop hands over plain seconds instead.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Placement.h"

#include <cmath>

namespace Engine::Tween {

Task Run(const QObject*, double duration, std::function<void(double)> apply, Ease ease)
{
    const double start = Clock::Now();
    // The body comes before the test, so even a duration of 0 applies the final value once, in the
    // next frame.
    do {
        co_await NextFrame();
        apply(Progress(Clock::Now(), start, duration, ease));
    } while (Clock::Now() + Clock::TOLERANCE < start + duration);
}

Task Loop(const QObject*, double duration, Looping looping, std::function<void(double)> apply)
{
    const double start = Clock::Now();
    const double period = looping == Looping::Yoyo ? 2 * duration : duration;
    while (period > 0) {
        co_await NextFrame();
        const double time = std::fmod(Clock::Now() - start, period);
        // A Yoyo with a duration of 2 has a period of 4: at 3 seconds, apply gets 4 - 3 = 1.
        apply(time <= duration ? time : period - time);
    }
}

double Progress(double time, double start, double duration, Ease ease)
{
    // Uses the same tolerance as Run's loop, so the pass that ends the loop gets exactly 1.
    if (time + Clock::TOLERANCE >= start + duration) return 1;
    return time <= start ? 0 : QEasingCurve(ease).valueForProgress((time - start) / duration);
}

Task Fade(QQuickItem* item, double alpha, double duration, Ease ease)
{
    const auto apply = [=, from = item->opacity()](double t) { item->setOpacity(std::lerp(from, alpha, t)); };
    return Run(item, duration, apply, ease);
}

Task Scale(QQuickItem* item, double scale, double duration, Ease ease)
{
    const auto apply = [=, from = item->scale()](double t) { item->setScale(std::lerp(from, scale, t)); };
    return Run(item, duration, apply, ease);
}

Task Move(QQuickItem* item, QPointF position, double duration, Ease ease)
{
    const auto apply = [=, from = AnchoredPosition(item)](double t) {
        SetAnchoredPosition(item, from * (1 - t) + position * t);
    };
    return Run(item, duration, apply, ease);
}

} // namespace Engine::Tween
