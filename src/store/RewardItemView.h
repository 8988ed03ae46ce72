#pragma once

#include "store/TimedRewardView.h"

namespace Quillory::Screens::StoreScreen {

/// The reward for a video that is watched to its end.
class RewardItemView : public Quillory::Screens::StoreScreen::TimedRewardView {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const AppData::StoreVideoReward& videoReward, CurrencyType type);

protected:
    void Earn(std::function<void()> sendClaim) override;
};

} // namespace Quillory::Screens::StoreScreen
