/*
 * Keeps a counter's text in step with the user's balance: creation subscribes it to balance
 * updates, while activation and a change of currency refresh it directly.
 */
#include "store/CurrencyView.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "store/StoreScreen.h"

namespace Quillory {

void CurrencyView::SetHard(bool value)
{
    if (IsHard() == value) return;
    currencyType = value ? CurrencyType::HARD : CurrencyType::SOFT;
    emit currencyChanged();
    HandleOnCurrencyUpdated();
}

void CurrencyView::OnCreated()
{
    ActionEvents::OnCurrencyAmountUpdated.Add(this, [this] { HandleOnCurrencyUpdated(); });
}

void CurrencyView::HandleOnCurrencyUpdated()
{
    // Without a manager or a user the last text stays, rather than dropping to 0.
    if (!GameManager::Instance() || !GameManager::GetGameData().User) return;
    txtCurrency = QString::number(Store::Balance(currencyType));
    emit balanceChanged();
}

void CurrencyView::OnClickEvent()
{
    if (!Store::StoreScreen::IsOpen()) Engine::Guarded([this] { Store::StoreScreen::Open(currencyType); });
}

} // namespace Quillory
