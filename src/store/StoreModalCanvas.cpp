/*
 * Offers packs to a player who is short of currency, and tells the caller when that offer ends. A
 * new offer first ends the one before, then fills the tiles, and then pushes the modal. The `gone`
 * continuation is taken out of its member before it runs, so it runs once whichever way the offer
 * ends. The close button asks for the close before it runs the failure continuation.
 */
#include "store/StoreModalCanvas.h"

#include "core/GameManager.h"
#include "store/ProductItemView.h"
#include "store/StoreScreen.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>

namespace Quillory::Screens::StoreScreen {
namespace {

using AppData::StoreProduct;
using UI::BackStackManager;

std::vector<StoreProduct> PacksToOffer(const std::optional<StoreProduct>& requested)
{
    const AppData::Payload& document = GameManager::GetGameData().Document();
    std::vector<StoreProduct> packs;
    // An id without a product in the store is skipped, and a missing list counts as empty.
    for (const int id : document.config.outOfCurrency.hard_currency.products.value_or(std::vector<int>()))
        if (const StoreProduct* pack = document.screens.offers.GetProduct(id)) packs.push_back(*pack);
    if (requested) packs.push_back(*requested);

    // Stable, so packs of equal order keep their places, with the requested one behind the
    // configured ones.
    std::ranges::stable_sort(packs, {}, &StoreProduct::order);
    // The requested pack may be one of the configured ones.
    const auto twin = std::ranges::adjacent_find(packs, {}, &StoreProduct::id);
    if (twin != packs.end()) packs.erase(twin);
    return packs;
}

// By value: a continuation may make the next offer, which replaces the kept one.
void Run(StoreModalCanvas::Continuation continuation)
{
    if (continuation) Engine::Guarded(continuation);
}

} // namespace

void StoreModalCanvas::ShowProduct(const std::optional<StoreProduct>& product, CurrencyType type,
                                   Continuation onSuccess, Continuation onFailure, Continuation onGone)
{
    // The member is emptied before the call, so an offer made from inside the continuation cannot
    // run it a second time.
    Run(std::exchange(gone, {}));
    success = std::move(onSuccess);
    failure = std::move(onFailure);
    currencyType = type;

    const std::vector<StoreProduct> packs = PacksToOffer(product);
    ProductItemView::Fill(productsContainer, productPrefab, packs, type);
    packCount = int(packs.size());
    emit offerChanged();

    // Kept only now: opening completes a close that is still under way, which is not this offer's end.
    BackStackManager::Instance()->PushModal(this);
    // If the push has not left the modal active, this offer is already over and its caller is told
    // at once.
    if (IsActive())
        gone = std::move(onGone);
    else
        Run(std::move(onGone));
}

void StoreModalCanvas::OnScreenClose()
{
    CustomCanvasSceneObject::OnScreenClose();
    Run(std::exchange(gone, {}));
}

void StoreModalCanvas::OnSuccess()
{
    BackStackManager::Instance()->CloseModal(this);
    Run(success);
}

void StoreModalCanvas::OnFailure()
{
    Run(failure);
}

void StoreModalCanvas::OnCurrencyClickEvent()
{
    Engine::Guarded([this] { StoreScreen::Open(currencyType); });
}

void StoreModalCanvas::OnCloseClickEvent()
{
    Engine::Guarded([this] {
        PlayClickSound();
        BackStackManager::Instance()->CloseModal(this);
        OnFailure();
    });
}

} // namespace Quillory::Screens::StoreScreen
