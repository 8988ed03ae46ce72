/*
 * Picks the pack that would cover the shortfall and hands it to the modal with the continuations;
 * if no pack is large enough, the modal gets an empty optional and shows its configured packs
 * alone.
 */
#include "store/OfferCurrency.h"

#include "store/StoreModalCanvas.h"
#include "store/StoreScreen.h"

namespace Quillory {

void OfferCurrency(int cost, CurrencyType type, std::function<void()> onSuccess,
                   std::function<void()> onFailure, std::function<void()> onGone)
{
    Store::StoreModalCanvas::Instance()->ShowProduct(Store::StoreScreen::GetClosestProduct(cost, type), type,
                                                     std::move(onSuccess), std::move(onFailure),
                                                     std::move(onGone));
}

} // namespace Quillory
