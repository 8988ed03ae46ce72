/*
 * Keeps the texts of two currency balances up to date and opens the store for either currency.
 * Balances follow each currency event at once, whereas building the page waits until it is active:
 * LoadScreen marks it stale and OnActivated catches up.
 */
#include "screens/BalancePage.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "store/StoreScreen.h"
#include "ui/audio/AudioManager.h"
#include "ui/tapbar/TapBarMenu.h"

namespace Quillory::Screens {
namespace {

void OpenStore(CurrencyType type)
{
    PlayClickSound();
    Engine::Guarded([type] { StoreScreen::StoreScreen::Open(type); });
}

} // namespace

void BalancePage::OnCreated()
{
    ActionEvents::OnCurrencyAmountUpdated.Add(this, [this] { HandleCurrencyUpdate(); });
}

void BalancePage::OnActivated()
{
    CustomCanvasSceneObject::OnActivated();
    // Clears the flag as it reads it, so later activations do not build again without a new
    // LoadScreen.
    if (std::exchange(isStale, false)) Build();
}

void BalancePage::OnScreenInit(const QStringList& parameters)
{
    CustomCanvasSceneObject::OnScreenInit(parameters);
    // Fills in the present amounts without waiting for the next currency event.
    HandleCurrencyUpdate();
}

void BalancePage::OnBackKey()
{
    CustomCanvasSceneObject::OnBackKey();
    UI::TapBar::TapBarMenu::Instance()->MarkOpenPage();
}

void BalancePage::LoadScreen()
{
    isStale = !IsActive();
    if (!isStale) Build();
}

void BalancePage::HandleCurrencyUpdate()
{
    const auto& user = GameManager::GetGameData().User;
    // Without a user the former texts stay and no signal is sent.
    if (!user) return;
    txtHardCurrency = QString::number(user->HardCurrency);
    txtSoftCurrency = QString::number(user->SoftCurrency);
    emit balancesChanged();
}

void BalancePage::OnHardCurrencyClickEvent()
{
    OpenStore(CurrencyType::HARD);
}

void BalancePage::OnSoftCurrencyClickEvent()
{
    OpenStore(CurrencyType::SOFT);
}

} // namespace Quillory::Screens
