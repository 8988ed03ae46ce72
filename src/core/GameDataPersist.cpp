/*
 * Mirrors two stored preferences in memory, with setters that write both copies at once.
 */
#include "core/GameDataPersist.h"

#include "platform/device/Preferences.h"

#include <limits>

namespace Quillory {

using namespace Device;

void GameDataPersist::Init()
{
    defaultUserFirstname = Preferences::GetString(PREF_PERSIST_DEFAULTPLAYERNAME);
    const int earlierStarts = Preferences::GetInt(PREF_PERSIST_APPSTARTCOUNT);
    // Capped before adding, so the count cannot overflow: 5 becomes 6, while the largest int
    // becomes one less and then itself again.
    SetAppStartCount(std::min(earlierStarts, std::numeric_limits<int>::max() - 1) + 1);
}

void GameDataPersist::SetDefaultUserFirstname(const QString& value)
{
    defaultUserFirstname = value;
    Preferences::SetString(PREF_PERSIST_DEFAULTPLAYERNAME, value);
}

void GameDataPersist::SetAppStartCount(int value)
{
    appStartCount = value;
    Preferences::SetInt(PREF_PERSIST_APPSTARTCOUNT, value);
}

} // namespace Quillory
