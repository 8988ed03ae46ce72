#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

namespace Engine {

/// `callback`, made to do nothing once `owner` has been destroyed. An empty std::function does nothing.
template <class Callback>
auto Owned(const QObject* owner, Callback callback)
{
    return [alive = QPointer<const QObject>(owner), callback = std::move(callback)](auto&&... arguments) {
        if constexpr (requires { callback.target_type(); })
            if (!callback) return;
        if (alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine
