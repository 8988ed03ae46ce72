#include "platform/engine/Task.h"

#include "platform/engine/Failure.h"

namespace Engine {

/// Shared by the coroutine and its Task objects, so it outlives the coroutine's frame.
struct Task::State {
    Handle frame; ///< null once the routine has ended
    bool isExecuting = false;
    bool hasWaited = false;
    bool isCancelled = false;
    std::exception_ptr failure;
    std::weak_ptr<State> waiter;
    std::weak_ptr<State> awaited;
    QMetaObject::Connection ownerGone;

    ~State() { LogFailure(); }

    static void Resume(std::shared_ptr<State> self)
    {
        self->isExecuting = true;
        self->frame.resume();
        self->isExecuting = false;
        if (self->isCancelled || self->frame.done()) self->End();
        // One that fails before its first wait may yet be awaited by its caller.
        if (std::exchange(self->hasWaited, true)) self->LogFailure();
    }

    static void Cancel(std::shared_ptr<State> self)
    {
        if (!self || !self->frame || self->isCancelled) return;
        self->isCancelled = true;
        // A routine that is executing cannot be destroyed under its own feet; it ends at its next co_await.
        if (!self->isExecuting) self->End();
    }

    void End()
    {
        QObject::disconnect(ownerGone);
        std::exchange(frame, nullptr).destroy();
        if (isCancelled) {
            Cancel(awaited.lock());
            Cancel(waiter.lock());
        } else if (const auto next = waiter.lock(); next && next->frame) {
            Resume(next);
        }
    }

    void LogFailure()
    {
        if (failure) Guarded([this] { std::rethrow_exception(std::exchange(failure, nullptr)); });
    }
};

bool Task::IsRunning() const
{
    return state && state->frame && !state->isCancelled;
}

bool Task::IsCancelled() const
{
    return state && state->isCancelled;
}

void Task::Cancel()
{
    State::Cancel(state);
}

void Task::await_suspend(Handle waiter)
{
    const std::shared_ptr<State>& waiting = waiter.promise().state;
    state->waiter = waiting;
    waiting->awaited = state;
    if (state->isCancelled) State::Cancel(waiting);
}

void Task::await_resume()
{
    if (state && state->failure) std::rethrow_exception(std::exchange(state->failure, nullptr));
}

void Task::promise_type::Bind(const QObject* owner)
{
    state = std::make_shared<State>();
    state->frame = Handle::from_promise(*this);
    state->ownerGone = QObject::connect(owner, &QObject::destroyed,
                                        [weak = std::weak_ptr(state)] { State::Cancel(weak.lock()); });
}

void Task::promise_type::unhandled_exception()
{
    state->failure = std::current_exception();
}

void Task::promise_type::Resume() noexcept
{
    State::Resume(state);
}

} // namespace Engine
