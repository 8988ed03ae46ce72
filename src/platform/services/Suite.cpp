/*
 * Puts reports on the engine clock, tied to the Suite instance.
 */
#include "platform/services/Suite.h"

#include "platform/engine/Clock.h"

namespace Services {

void ReportLater(std::function<void()> report)
{
    Engine::Clock::After(Suite::Instance(), 0, std::move(report));
}

} // namespace Services
