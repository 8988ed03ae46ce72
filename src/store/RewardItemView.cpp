#include "store/RewardItemView.h"

#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "integrations/ads/RewardedVideo.h"

namespace Quillory::Screens::StoreScreen {

void RewardItemView::Init(const AppData::StoreVideoReward& videoReward, CurrencyType type)
{
    Show(videoReward, type, RestApi::PostAPI_VideoReward(), &AppData::StoreItems::videoRewards,
         &ClaimPayload::videoReward);
}

void RewardItemView::Earn(std::function<void()> sendClaim)
{
    // A video that was watched is rewarded even when the popup has closed behind it.
    WatchRewardedVideo(GameManager::Instance(), std::move(sendClaim));
}

} // namespace Quillory::Screens::StoreScreen
