#pragma once

#include "platform/engine/Single.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

/// The one source of time. It ticks at most 60 times a second, and only when something is due.
class Clock : public Single<Clock> {
    /// When a call is due, and its place among the calls scheduled.
    using Slot = std::pair<double, quint64>;

public:
    static constexpr double FRAME = 1.0 / 60;
    /// Sums of durations miss their mark by a rounding error; times this close are the same.
    static constexpr double TOLERANCE = 1e-6;

    enum class Drive { RealTime, ByHand };

    /// A scheduled call, which is cancelled when its Timer is destroyed or assigned to.
    class [[nodiscard]] Timer {
    public:
        Timer() = default;
        Timer(Timer&& other) noexcept : slot(std::exchange(other.slot, std::nullopt)) {}
        Timer& operator=(Timer other) noexcept
        {
            std::swap(slot, other.slot);
            return *this;
        }
        ~Timer();

        bool IsPending() const;

    private:
        friend Clock;
        std::optional<Slot> slot;
    };

    explicit Clock(Drive drive);

    /// Seconds since the application started. It stands still during a frame.
    static double Now();
    /// The local date and time.
    static QDateTime Date();

    /// Calls `work` in the first frame after `seconds`; 0 means the next frame.
    static Timer Schedule(double seconds, std::function<void()> work);
    /// The same for a call that is only ever cancelled by the end of `owner`.
    static void After(const QObject* owner, double seconds, std::function<void()> work);
    /// Calls `work` after everything else of this frame, or of the next one when none is running.
    static void AtEndOfFrame(const QObject* owner, std::function<void()> work);

    /// For a clock driven by hand: runs the next frame in which something is due, going no further than the
    /// time `limit`.
    void StepTowards(double limit);

private:
    Slot Insert(double seconds, std::function<void()> work);
    std::optional<double> NextDue() const;
    void Tick(double time);
    void Arm();
    double Elapsed() const { return double(stopwatch.nsecsElapsed()) / 1e9; }

    const Drive drive;
    const QDateTime startDate = QDateTime::currentDateTime();
    QElapsedTimer stopwatch;
    QTimer alarm;
    std::map<Slot, std::function<void()>> calls;
    std::vector<std::function<void()>> endOfFrame;
    quint64 scheduledCount = 0;
    double frameTime = 0;
    double earliestFrame = 0;
    bool isTicking = false;
};

} // namespace Engine
