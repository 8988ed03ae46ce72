/*
 * Turns a currency into the text that the store takes as its screen parameter and back again, and
 * looks up the user's balance of it.
 */
#include "store/CurrencyType.h"

#include "core/GameManager.h"

namespace Quillory::Screens::StoreScreen {

QString CurrencyName(CurrencyType type)
{
    return type == CurrencyType::SOFT ? "SOFT" : "HARD";
}

CurrencyType CurrencyNamed(const QString& name)
{
    // The match is case-sensitive: "soft" gives HARD.
    return name == CurrencyName(CurrencyType::SOFT) ? CurrencyType::SOFT : CurrencyType::HARD;
}

int Balance(CurrencyType type)
{
    const std::optional<UserProfile>& user = GameManager::GetGameData().User;
    if (!user) return 0;
    return type == CurrencyType::HARD ? user->HardCurrency : user->SoftCurrency;
}

} // namespace Quillory::Screens::StoreScreen
