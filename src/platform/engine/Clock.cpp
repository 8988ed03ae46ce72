/*
 * Runs scheduled calls in frames. Calls wait in a map sorted by due time, and Arm sets a
 * single-shot alarm for the earliest. The alarm leads to Tick, which runs what is due, then the
 * end-of-frame work, after which the alarm is set again. Driven by hand, the alarm stays off and
 * StepTowards calls Tick.
 */
#include "platform/engine/Clock.h"

#include "platform/engine/Failure.h"
#include "platform/engine/Owned.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Clock::Timer::~Timer()
{
    if (slot && Instance()) Instance()->calls.erase(*slot);
}

bool Clock::Timer::IsPending() const
{
    return slot && Instance()->calls.contains(*slot);
}

Clock::Clock(Drive drive) : drive(drive)
{
    stopwatch.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] {
        // The alarm of a call that was cancelled since makes no frame.
        const std::optional<double> due = NextDue();
        if (due && *due <= Elapsed()) Tick(Elapsed());
        Arm();
    });
}

double Clock::Now()
{
    const Clock& clock = *Instance();
    return clock.isTicking || clock.drive == Drive::ByHand ? clock.frameTime : clock.Elapsed();
}

QDateTime Clock::Date()
{
    const Clock& clock = *Instance();
    if (clock.drive == Drive::RealTime) return QDateTime::currentDateTime();
    return clock.startDate.addMSecs(std::llround(clock.frameTime * 1000));
}

Clock::Timer Clock::Schedule(double seconds, std::function<void()> work)
{
    Timer timer;
    timer.slot = Instance()->Insert(seconds, std::move(work));
    return timer;
}

void Clock::After(const QObject* owner, double seconds, std::function<void()> work)
{
    Instance()->Insert(seconds, Owned(owner, std::move(work)));
}

void Clock::AtEndOfFrame(const QObject* owner, std::function<void()> work)
{
    Instance()->endOfFrame.push_back(Owned(owner, std::move(work)));
    Instance()->Arm();
}

void Clock::StepTowards(double limit)
{
    // With the last frame at 1.0, a call due at 1.005 and a limit of 2, the step goes to about
    // 1.0167, one full frame on. With nothing due it goes straight to the limit.
    Tick(std::min(std::max(NextDue().value_or(limit), frameTime + FRAME), limit));
}

Clock::Slot Clock::Insert(double seconds, std::function<void()> work)
{
    // A negative delay counts as 0. The running number keeps calls due at the same time in the
    // order they were scheduled.
    const Slot slot(Now() + (seconds > 0 ? seconds : 0), ++scheduledCount);
    calls.emplace(slot, std::move(work));
    // A call that is not the earliest leaves the alarm as it is.
    if (calls.begin()->first == slot) Arm();
    return slot;
}

std::optional<double> Clock::NextDue() const
{
    if (!endOfFrame.empty()) return frameTime;
    return calls.empty() ? std::nullopt : std::optional(calls.begin()->first.first);
}

void Clock::Tick(double time)
{
    isTicking = true;
    frameTime = time;
    // A frame that is a little late keeps the beat; after a rest the beat starts anew.
    earliestFrame = (time - earliestFrame < FRAME ? earliestFrame : time) + FRAME;

    // Only what is due now runs: what it schedules in turn waits for the next frame.
    std::vector<Slot> due;
    for (auto call = calls.begin(); call != calls.end() && call->first.first <= time + TOLERANCE; ++call)
        due.push_back(call->first);
    // Slots are kept rather than iterators, since one call may cancel another that is due; extract
    // then finds nothing and it is skipped.
    for (const Slot& slot : due)
        if (const auto call = calls.extract(slot)) Guarded(call.mapped());

    // Work added by end-of-frame work still runs in this frame, so the loop goes on until the list
    // stays empty.
    while (!endOfFrame.empty())
        for (const auto& work : std::exchange(endOfFrame, {})) Guarded(work);
    isTicking = false;
}

void Clock::Arm()
{
    const std::optional<double> due = NextDue();
    if (drive == Drive::ByHand || isTicking || !due) return;
    constexpr double LONGEST_SLEEP = 3600;
    // A sleep cut off at the limit ends with nothing due, which makes no frame and only sets the
    // alarm again.
    const double sleep = std::clamp(std::max(*due, earliestFrame) - Elapsed(), 0.0, LONGEST_SLEEP);
    // Rounded up, as waking a fraction of a millisecond early would find nothing due.
    alarm.start(int(std::ceil(sleep * 1000)));
}

} // namespace Engine
