/*
 * Builds the rewards page from the current game document, first the gift panel's state and title,
 * then one view for each gift and card.
 */
#include "screens/rewards/TodayEventScreen.h"

#include "core/GameManager.h"
#include "screens/rewards/RewardViews.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::TodayEvent {

void TodayEventScreen::Build()
{
    const AppData::RewardPage& page = GameManager::GetGameData().Document().screens.rewards;
    giftsPanel = !page.gifts.items.empty();
    txtGiftTitle = page.gifts.title;
    // Emitted once both members are set, as giftsPanel and txtGiftTitle share this signal.
    emit built();

    // Emptying the container first keeps a second Build from adding the same gifts again.
    Utils::RemoveAllChildren(giftsContainer);
    for (const auto& gift : page.gifts.items)
        Utils::Instantiate<GiftItemView>(giftPrefab, giftsContainer)->Init(gift);
    Utils::RemoveAllChildren(eventContainer);
    for (const auto& card : page.widgets.items)
        Utils::Instantiate<TodayEventItemView>(eventPrefab, eventContainer)->Init(card);
}

} // namespace Quillory::Screens::TodayEvent
