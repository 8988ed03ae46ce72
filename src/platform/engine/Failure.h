#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace Engine {

/// The base of the exceptions that the game throws.
struct Failure : std::runtime_error {
    explicit Failure(const QString& message) : runtime_error(message.toStdString()) {}
};

struct InvalidOperation : Failure {
    using Failure::Failure;
};

struct NotImplemented : Failure {
    using Failure::Failure;
};

struct FormatFailure : Failure {
    using Failure::Failure;
};

/// Runs `work` and logs what it throws; gives whether it ran to its end.
///
/// No exception may reach Qt. The engine guards every hook, timer, routine and completion; a button's
/// handler is called by QML directly, so it guards whatever it does that can throw.
bool Guarded(const std::function<void()>& work) noexcept;

} // namespace Engine
