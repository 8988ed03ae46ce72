/*
 * Turns a step's vibration lengths into a pattern of pauses and pulses, plays it, and taps the
 * story forward when its time is up. The shaking variant joins in through a hook and moves the
 * picture for the same duration.
 */
#include "story/bubbles/HapticBubbleViews.h"

#include "platform/device/Device.h"
#include "platform/engine/Placement.h"
#include "platform/engine/Tween.h"
#include "story/views/AbstractStoryView.h"
#include "story/views/classic/StageCamera.h"

#include <QRandomGenerator>

#include <numbers>
#include <numeric>

namespace Quillory::Story {

using namespace Engine;

Task VibrateBubbleView::Show(StoryStep state)
{
    if (!Shows(state)) return {};
    SetActive(true);

    std::vector<qint64> pattern;
    // Pairs of pause and length, with no pause before the first: {200, 300} becomes {0, 200, 100,
    // 300}. A negative length counts as 0.
    for (const int length : state->vibrations)
        pattern.insert(pattern.end(), {pattern.empty() ? 0 : VIBRATIONS_DELAY, std::max(length, 0)});

    double duration = 0;
    if (!pattern.empty()) {
        constexpr double AFTERMATH = 0.5;
        // That pattern sums to 600 ms, so the step lasts 1.1 seconds; an empty one leaves 0 and
        // the story moves on without vibrating.
        duration = double(std::reduce(pattern.begin(), pattern.end())) / 1000 + AFTERMATH;
        Device::Haptics::Vibrate(pattern, Device::Haptics::NO_REPEAT);
        Accompany(duration);
    }
    // The show pass does not wait for this, so it is over before the next step's begins.
    selfAdvance = AdvanceAfter(duration);
    return {};
}

Task VibrateBubbleView::AdvanceAfter(double duration)
{
    co_await Wait(duration);
    storyView->ProcessTap();
}

void ShakeBubbleView::Accompany(double duration)
{
    constexpr double STRENGTH = 0.25; // in the stage's units
    constexpr double VIBRATO = 50;    // turns a second
    constexpr double RANDOMNESS = std::numbers::pi / 2;

    QQuickItem* shaken = camera ? camera : storyView;
    const double reach = STRENGTH * storyView->height() / (2 * StageCamera::REST_SIZE);
    const auto apply = [=, turn = -1.0, angle = 0.0](double progress) mutable {
        // A new angle is drawn when the count of turns changes, starting with the first call. It
        // points to the opposite side, give or take 90 degrees.
        if (const double now = std::floor(progress * duration * VIBRATO); std::exchange(turn, now) != now)
            angle += std::numbers::pi + RANDOMNESS * (QRandomGenerator::global()->bounded(2.0) - 1);
        // The reach shrinks to 0 at the end, which leaves the picture back at its resting place.
        SetAnchoredPosition(shaken, QPointF(std::cos(angle), std::sin(angle)) * reach * (1 - progress));
    };
    shake = Tween::Run(this, duration, apply, QEasingCurve::Linear);
}

} // namespace Quillory::Story
