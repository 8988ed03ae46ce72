/*
 * Gives each application-wide event a plain function that raises it, so the code that reports a
 * change need not know who listens.
 */
#include "core/ActionEvents.h"

namespace Quillory::ActionEvents {

void LoginPlayer()
{
    OnLoginPlayer.Raise();
}

void LogoutPlayer()
{
    OnLogoutPlayer.Raise();
}

void LanguageChanged()
{
    OnLanguageChanged.Raise();
}

void DeleteUser()
{
    OnUserDeleted.Raise();
}

void CurrencyAmountUpdated()
{
    OnCurrencyAmountUpdated.Raise();
}

void GameLoadedCompletely()
{
    OnGameLoadedCompletely.Raise();
}

void ProfileCountersUpdated()
{
    OnProfileCountersUpdated.Raise();
}

} // namespace Quillory::ActionEvents
