/*
 * Builds a store popup from the server's blocks. AddBlock decides what a block is, and LoadTiles
 * gives each list of tiles the next free container, counted by usedContainers. That count also
 * tells the separator where to stand.
 */
#include "screens/callbacks/StoreCallabcksScreen.h"

#include "store/GiftItemView.h"
#include "store/ProductItemView.h"
#include "store/RewardItemView.h"
#include "store/StoreScreen.h"
#include "ui/audio/AudioManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Callbacks {

template <class Tile>
void StoreCallabcksScreen::LoadTiles(const auto& records, int cols, QQmlComponent* prefab)
{
    // Once the containers run out, further lists are dropped: with three containers, a fourth list
    // is not shown.
    if (usedContainers == containers.size()) return;
    QQuickItem* grid = containers[usedContainers++];
    // A column count of 0 or less becomes 1.
    grid->setProperty("columns", std::max(1, cols));
    for (const auto& record : records)
        Utils::Instantiate<Tile>(prefab, grid)->Init(record, CurrencyType::HARD);
}

void StoreCallabcksScreen::ShowPopup(const std::vector<Base::Content>& contents)
{
    Present([&] {
        for (const Base::Content& block : contents) AddBlock(block);
    });
}

// A block shows one kind of content, the first that matches in this order.
void StoreCallabcksScreen::AddBlock(const Base::Content& block)
{
    if (!block.gifts.empty())
        LoadTiles<Store::GiftItemView>(block.gifts, block.ui.cols, giftPrefab);
    else if (!block.rewardsVideo.empty())
        LoadTiles<Store::RewardItemView>(block.rewardsVideo, block.ui.cols, videoRewardPrefab);
    else if (block.ui.separator)
        ShowSeparator(block.title);
    else if (!block.products.empty())
        LoadTiles<Store::ProductItemView>(block.products, block.ui.cols, productPrefab);
}

void StoreCallabcksScreen::ShowSeparator(const QString& title)
{
    separatorText = title;
    emit filled();
    // Moves behind the container filled last; before any is filled it keeps its place.
    if (usedContainers > 0) separator->stackAfter(containers[usedContainers - 1]);
}

void StoreCallabcksScreen::OnMoreOptionsClickEvent()
{
    PlayClickSound();
    Close();
    // The lambda captures nothing, as the popup may be gone once Close has run.
    Engine::Guarded([] { Store::StoreScreen::Open(CurrencyType::HARD); });
}

void StoreCallabcksScreen::OnSkipClickEvent()
{
    PlayClickSound();
    Close();
}

} // namespace Quillory::Screens::Callbacks
