#pragma once

#include "core/model/Calls.h"
#include "store/StoreTile.h"

namespace Quillory::Screens::StoreScreen {

/// The base of the tiles that give free currency: claimed once, then gray and counting down.
class TimedRewardView : public Quillory::Screens::StoreScreen::StoreTile {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the gift and video tiles")
    Q_PROPERTY(QString rewardText MEMBER rewardText NOTIFY stateChanged)
    Q_PROPERTY(QString timerText MEMBER timerText NOTIFY stateChanged)
    /// Whether the countdown stands in the place of the claim label.
    Q_PROPERTY(bool showsTimer MEMBER showsTimer NOTIFY stateChanged)
    Q_PROPERTY(bool isClaimable MEMBER isClaimable NOTIFY stateChanged)

public:
    Q_INVOKABLE void OnClick();

signals:
    void stateChanged();

protected:
    using ClaimPayload = Poco::PostRewardResponse::Payload;

    /// Where a kind of reward is claimed, and what becomes of the reply. It does not depend on the tile.
    struct Claim {
        QString address;
        /// Writes the claimed state into the cached store, and gives the seconds until the reward is back.
        std::function<int(const ClaimPayload&)> record;
    };

    /// Shows a gift or a video reward. `cached` is its list in a store section, `replied` its place in the
    /// reply to a claim.
    template <class Record>
    void Show(const Record& item, CurrencyType type, const QString& address,
              std::vector<Record> AppData::StoreItems::*cached, Record ClaimPayload::*replied)
    {
        claim = {address, [id = item.id, cached, replied](const ClaimPayload& payload) {
                     const int timer = (payload.*replied).timer;
                     if (AppData::StoreItems* section = CachedSection())
                         UpdateCacheData(section->*cached, id, timer);
                     return timer;
                 }};
        ShowReward(item.reward, type, item.picture);
        SetLabel(item.label);
        SetState(item.is_active, item.timer);
    }

    /// What the player must do for the reward. `sendClaim` may be called after the tile has gone.
    virtual void Earn(std::function<void()> sendClaim) = 0;

    void OnActivated() override { countdown = CountDown(); }
    void OnDeactivated() override { countdown.Stop(); }

private:
    static AppData::StoreItems* CachedSection();
    static void UpdateCacheData(auto& records, int id, int timer)
    {
        const auto found =
            std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
        if (found == records.end()) return;
        found->timer = timer;
        found->is_active = false;
    }
    static void SendClaim(const Claim& claim, const QPointer<TimedRewardView>& tile);

    void SetLabel(const QString& key);
    void SetState(bool claimable, int seconds);
    Engine::Task CountDown();

    Claim claim;
    QString rewardText;
    QString timerText = "00:00:00";
    bool showsTimer = false;
    bool isClaimable = false;
    bool isClaiming = false;
    int timer = 0;
    double timerStartsAt = 0;
    Engine::Routine countdown;
};

} // namespace Quillory::Screens::StoreScreen
