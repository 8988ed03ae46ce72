#pragma once

#include "store/TimedRewardView.h"

namespace Quillory::Screens::StoreScreen {

/// The daily gift, claimed with one tap.
class GiftItemView : public Quillory::Screens::StoreScreen::TimedRewardView {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const AppData::StoreGift& gift, CurrencyType type);

protected:
    void Earn(std::function<void()> sendClaim) override { sendClaim(); }
};

} // namespace Quillory::Screens::StoreScreen
