/*
 * Puts an amount, its currency's icon and a picture on a tile. The values are set before the
 * signal, so bindings that it wakes read the new ones.
 */
#include "store/StoreTile.h"

namespace Quillory::Screens::StoreScreen {

void StoreTile::ShowReward(int amount, CurrencyType type, const QString& picture)
{
    rewardAmount = QString::number(amount);
    hard = type != CurrencyType::SOFT;
    rewardType->SetSprite(Engine::Sprite::Packaged(hard ? "Icons/diamond" : "Icons/star"));
    emit rewardChanged();
    bg->Fetch(picture);
}

} // namespace Quillory::Screens::StoreScreen
