#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order they were added. Each belongs to an owner and goes with it.
///
/// Handlers may be added and removed while the event is raised: one added then waits for the next time, one
/// removed then is not called. What a handler throws reaches whoever raised the event.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    void Add(const QObject* owner, Handler handler) { Append(owner, std::move(handler), false); }

    /// The handler is removed just before it runs.
    void AddOnce(const QObject* owner, Handler handler) { Append(owner, std::move(handler), true); }

    /// Makes `handler` the only one of `owner`, so that subscribing twice does not react twice.
    void Set(const QObject* owner, Handler handler)
    {
        Remove(owner);
        Add(owner, std::move(handler));
    }

    /// Removes every handler of `owner`.
    void Remove(const QObject* owner)
    {
        for (const auto& subscription : subscriptions)
            if (subscription->owner == owner) subscription->owner = nullptr;
    }

    void Raise(Arguments... arguments) const
    {
        const auto current = subscriptions;
        for (const auto& subscription : current) {
            if (!subscription->owner) continue;
            if (subscription->once) subscription->owner = nullptr;
            subscription->handler(arguments...);
        }
    }

private:
    struct Subscription {
        QPointer<const QObject> owner;
        Handler handler;
        bool once;
    };

    void Append(const QObject* owner, Handler handler, bool once)
    {
        // Sweeping only when the list is about to grow keeps adding cheap however long it is.
        if (subscriptions.size() == subscriptions.capacity())
            std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
        subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{owner, std::move(handler), once}));
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

} // namespace Engine
