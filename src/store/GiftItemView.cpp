/*
 * Ties the daily gift to the shared claim logic: its address, its cached list and its field in the
 * reply.
 */
#include "store/GiftItemView.h"

#include "core/net/RestApi.h"

namespace Quillory::Screens::StoreScreen {

void GiftItemView::Init(const AppData::StoreGift& gift, CurrencyType type)
{
    Show(gift, type, RestApi::PostAPI_DailyReward(), &AppData::StoreItems::gifts, &ClaimPayload::gift);
}

} // namespace Quillory::Screens::StoreScreen
