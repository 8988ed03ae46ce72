#pragma once

#include "platform/engine/Clock.h"

#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

/// A timed routine: a coroutine that starts at once and goes on by itself, whether or not its Task is kept.
///
/// Its owner is the QObject whose member function it is, or else its first parameter; it is dropped where it
/// stands when the owner is destroyed. A routine that awaits another shares its fate: cancelling either
/// cancels both, and a failure passes to the one that waits. A failure that nobody waits for is logged.
///
/// Take parameters by value: a reference is dangling after the first co_await.
class Task {
    struct State;

public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// A task that has already ended.
    Task() = default;

    bool IsRunning() const;
    void Cancel();

    bool await_ready() const { return !IsRunning() && !IsCancelled(); }
    void await_suspend(Handle waiter);
    void await_resume();

private:
    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}
    bool IsCancelled() const;

    std::shared_ptr<State> state;
};

class Task::promise_type {
public:
    /// Gets the routine's object, for a member function, and then its parameters.
    template <class Owner>
    explicit promise_type(Owner&& owner, const auto&...)
    {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<Owner>>)
            Bind(owner);
        else
            Bind(&owner);
    }

    struct Start : std::suspend_always {
        void await_suspend(Handle routine) const noexcept { routine.promise().Resume(); }
    };

    Task get_return_object() { return Task(state); }
    Start initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    void Resume() noexcept;

private:
    friend Task;
    void Bind(const QObject* owner);

    std::shared_ptr<State> state;
};

/// `co_await Wait(seconds)`. A wait of 0 lasts until the next frame.
class Wait : public std::suspend_always {
public:
    explicit Wait(double seconds) : seconds(seconds) {}

    void await_suspend(Task::Handle routine)
    {
        timer = Clock::Schedule(seconds, [routine] { routine.promise().Resume(); });
    }

private:
    double seconds;
    Clock::Timer timer;
};

inline Wait NextFrame()
{
    return Wait(0);
}

/// Holds the one running task of its kind: assigning a new one cancels the one before.
class Routine {
public:
    Routine() = default;
    Routine(const Routine&) = delete;
    ~Routine() { Stop(); }

    Routine& operator=(Task next)
    {
        std::exchange(task, std::move(next)).Cancel();
        return *this;
    }
    void Stop() { *this = Task(); }
    bool IsRunning() const { return task.IsRunning(); }

private:
    Task task;
};

} // namespace Engine
