/*
 * Shows the packs of one currency at a time. Opening passes the currency's name as a parameter,
 * which initialisation turns back into a value and then into the section to load; a change of tab
 * joins at the same filling step. The enum's value, the section's index and the tab's index are
 * one number, so the sections must come in the enum's order.
 */
#include "store/StoreScreen.h"

#include "core/GameManager.h"
#include "store/ProductItemView.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Screens::StoreScreen {
namespace {

using UI::BackStackManager;

const std::vector<AppData::StoreItems>& Sections()
{
    return GameManager::GetGameData().Document().screens.offers.items;
}

std::span<const AppData::StoreProduct> PacksOf(CurrencyType type)
{
    // A document with fewer sections than currencies gives no packs, instead of a read past the
    // end.
    if (size_t(type) >= Sections().size()) return {};
    return Sections()[size_t(type)].products;
}

} // namespace

void StoreScreen::Open(CurrencyType type)
{
    BackStackManager::Instance()->PushModal(Instance(), {CurrencyName(type)});
}

bool StoreScreen::IsOpen()
{
    const CustomCanvasSceneObject* top = BackStackManager::Instance()->PeekScene();
    return top && (top == Instance() || top->arrModalScreens.contains(Instance()));
}

std::optional<AppData::StoreProduct> StoreScreen::GetClosestProduct(int cost, CurrencyType type)
{
    // Widened first, so the subtraction cannot overflow. A cost of 100 with a balance of 30 lacks
    // 70, so packs of 50, 80 and 200 give the one of 80.
    const qint64 lacking = qint64(cost) - Balance(type);
    for (const AppData::StoreProduct& pack : PacksOf(type))
        if (pack.reward >= lacking) return pack;
    return std::nullopt;
}

void StoreScreen::OnScreenInit(const QStringList& parameters)
{
    CustomCanvasSceneObject::OnScreenInit(parameters);
    currencyType = CurrencyNamed(parameters.value(0));
    LoadScreen();
}

void StoreScreen::OnActivated()
{
    CustomCanvasSceneObject::OnActivated();
    categoryPanel->OnTabChanged.Set(this, [this](int index) { PopuplateData(index); });
}

void StoreScreen::LoadScreen()
{
    // A single section hides the tabs and is loaded as index 0, so currencyType becomes HARD
    // whichever currency was asked for.
    const bool hasTabs = Sections().size() != 1;
    const int section = hasTabs ? int(currencyType) : 0;
    categoryPanel->SetActive(hasTabs);
    if (hasTabs) {
        QStringList names;
        for (const AppData::StoreItems& each : Sections()) names.append(each.name);
        categoryPanel->Fill(names, section);
    }
    PopuplateData(section);
}

void StoreScreen::PopuplateData(int index)
{
    currencyType = CurrencyType(index);
    ProductItemView::Fill(productsParent, productsPrefab, PacksOf(currencyType), currencyType);
    emit sectionFilled();
}

void StoreScreen::OnBackClickEvent()
{
    Engine::Guarded([this] {
        PlayClickSound();
        BackStackManager::Instance()->CloseModal(this);
    });
}

} // namespace Quillory::Screens::StoreScreen
