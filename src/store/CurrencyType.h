#pragma once

#include <QString>

namespace Quillory::Screens::StoreScreen {

/// The value is also the index of the currency's section of the store.
enum class CurrencyType { HARD = 0, SOFT = 1 };

/// "HARD" or "SOFT": the store's screen parameter.
QString CurrencyName(CurrencyType type);
/// Every name but "SOFT" means hard currency.
CurrencyType CurrencyNamed(const QString& name);

/// What the signed-in user has of it; 0 without a user.
int Balance(CurrencyType type);

} // namespace Quillory::Screens::StoreScreen

namespace Quillory {
namespace Store = Screens::StoreScreen;
using Store::CurrencyType;
} // namespace Quillory
