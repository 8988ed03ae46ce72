/*
 * Gives the store's tiles their common look: a derived tile passes its reward to one protected
 * method, which fills the two picture slots and the amount, and notifies the layout.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "store/CurrencyType.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::StoreScreen {

/// What every tile of the store shows: a picture, and an amount of a currency.
class StoreTile : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the pack, gift and video tiles")
    Q_PROPERTY(Quillory::Helpers::PictureSlot* bg MEMBER bg CONSTANT)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* rewardType MEMBER rewardType CONSTANT)
    Q_PROPERTY(QString rewardAmount MEMBER rewardAmount NOTIFY rewardChanged)
    Q_PROPERTY(bool hard MEMBER hard NOTIFY rewardChanged)

signals:
    void rewardChanged();

protected:
    void ShowReward(int amount, CurrencyType type, const QString& picture);

    // The pointers stay the same for the tile's whole life, which lets their properties be
    // CONSTANT; a new picture goes into the existing slot.
    PictureSlot* const bg = new PictureSlot(this);
    PictureSlot* const rewardType = new PictureSlot(this);

private:
    QString rewardAmount;
    bool hard = true;
};

} // namespace Quillory::Screens::StoreScreen
