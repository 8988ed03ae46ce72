/*
 * Fills the gift and reward views from records of the game document. Each Init stores the texts,
 * emits one signal so that QML rereads them, and has the picture slots load their images.
 */
#include "screens/rewards/RewardViews.h"

#include "ui/audio/AudioManager.h"

namespace Quillory::Screens::TodayEvent {

void GiftItemView::Init(const AppData::RewardGiftItem& item)
{
    this->item = item;
    emit itemChanged();
    image->Fetch(item.image);
}

void GiftItemView::OnClickEvent()
{
    PlayClickSound();
    // The check comes first because front() on an empty list is undefined; such a gift just
    // clicks.
    if (!item.buttons.items.empty()) UI::DynamicButtonActions::RunActions(item.buttons.items.front().actions);
}

void TodayEventItemView::Init(const AppData::RewardItem& widget)
{
    coverImage->Fetch(widget.image);
    // An icon containing "http" is fetched as a picture. Otherwise "stars" gives the star, and any
    // other text, even an empty one, the diamond.
    if (widget.rewards_icon.contains("http"))
        RewardImage->Fetch(widget.rewards_icon);
    else
        RewardImage->SetSprite(
            Engine::Sprite::Packaged(widget.rewards_icon == "stars" ? "Icons/star" : "Icons/diamond"));

    txtTitle = widget.title;
    txtDescription = widget.description;
    txtReward = widget.rewards_value;
    txtCategory = widget.category;
    emit cardChanged();

    if (widget.buttons.items.empty()) return;
    const Base::DynamicButtonItem& button = widget.buttons.items.front();
    buttonView->Customize(button.actions, button.title, button.ui);
}

} // namespace Quillory::Screens::TodayEvent
