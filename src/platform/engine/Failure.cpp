/*
 * Runs work inside a catch-all, turning whatever it throws into an error line in the log and a
 * false result.
 */
#include "platform/engine/Failure.h"

#include "platform/device/Log.h"

namespace Engine {

bool Guarded(const std::function<void()>& work) noexcept
{
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(QString("Unhandled failure: ") + failure.what());
    } catch (...) {
        Log::Error("Unhandled failure of an unknown kind");
    }
    return false;
}

} // namespace Engine
