/*
 * Claims store gifts and video rewards on single tiles, without opening the store. A tap on a gift
 * posts at once, while a tap on a video tile first shows an advert, and the claim waits for
 * FinishVideo to report how it ended. The server's answer then changes three things that the tests
 * compare: the player's diamonds, the tile, and the store entries cached in the game data. SetUp
 * must sign in before a tile is made, since tiles and claims work on that data.
 */
#include "core/GameManager.h"
#include "integrations/ads/MediationManager.h"
#include "platform/engine/Scene.h"
#include "store/DiamondsAnimation.h"
#include "store/GiftItemView.h"
#include "store/RewardItemView.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using Store::DiamondsAnimation;

constexpr auto DAILY = "rewards/store/daily";
constexpr auto VIDEO = "rewards/store/video";
// One body answers both paths. It raises the diamonds from 100 to 110 and holds a different timer
// for each kind, so a mixed-up one would show.
constexpr auto CLAIMED = R"({"payload": {"user": {"id": 7, "hard_currency": 110},
                                         "gift": {"timer": 60}, "videoReward": {"timer": 300}}})";

class RewardTiles : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Two gifts let a test see that a claim changes the entry with its id and spares the
        // other. The video shares id 2 with a gift for the same reason.
        SignIn(R"({"userAdProfile": {"ads": {"rewarded": true}}, "screens": {"offers": {"items": [{
            "gifts": [{"id": 1, "is_active": true}, {"id": 2, "is_active": true}],
            "videoRewards": [{"id": 2, "is_active": true}]}]}}})");
        for (const char* path : {DAILY, VIDEO}) server.On(path, Reply::Ok(CLAIMED));
    }

    QQuickItem* Gift(const AppData::StoreGift& gift = {.id = 2, .label = "OK", .is_active = true})
    {
        auto* tile = qobject_cast<Store::GiftItemView*>(Create("GiftItemLayout {}"));
        tile->Init(gift, CurrencyType::HARD);
        return tile;
    }

    QQuickItem* Video()
    {
        // The fake has an advert ready before the manager starts, so that the tile has a video to
        // offer.
        Adverts().hasFill = true;
        MediationManager::Instance()->Init();
        auto* tile = qobject_cast<Store::RewardItemView*>(Create("RewardItemLayout {}"));
        tile->Init({.id = 2, .label = "OK", .is_active = true}, CurrencyType::HARD);
        Settle();
        return tile;
    }

    void Tap(QQuickItem* tile)
    {
        Click(tile);
        Settle();
    }

    void FinishVideo(bool isWatchedOut)
    {
        Adverts().FinishVideo(isWatchedOut);
        Settle();
    }

    FakeAdverts& Adverts() { return services.adverts; }
    static int Diamonds() { return GameManager::GetGameData().User->HardCurrency; }
    static const AppData::StoreItems& Cached()
    {
        return GameManager::GetGameData().Document().screens.offers.items.at(0);
    }
    static bool IsGray(const QQuickItem* tile)
    {
        return tile->property("bg").value<PictureSlot*>()->IsGrayscale();
    }
};

TEST_F(RewardTiles, AClaimedGiftPaysGoesGrayAndCountsDownFromTheClaim)
{
    QQuickItem* tile = Gift();
    // These ten seconds pass before the claim. A countdown that ran from the tile's creation would
    // show about 49 seconds below, not 59.
    Advance(10);
    EXPECT_FALSE(IsGray(tile));
    Tap(tile);
    EXPECT_EQ(server.Requests(DAILY).at(0).method, "POST");
    EXPECT_TRUE(server.Requests(DAILY).at(0).headers["authorization"].endsWith(TOKEN));
    EXPECT_EQ(Diamonds(), 110);
    EXPECT_TRUE(IsGray(tile));
    EXPECT_TRUE(Shows("00:00:59"));
    EXPECT_FALSE(Shows("Claim"));
    EXPECT_TRUE(DiamondsAnimation::Instance()->IsPlaying());
    EXPECT_TRUE(Cached().gifts[0].is_active);
    EXPECT_FALSE(Cached().gifts[1].is_active);
    EXPECT_EQ(Cached().gifts[1].timer, 60);

    Advance(20);
    EXPECT_TRUE(Shows("00:00:39"));
    // By now over 60 seconds have passed since the claim, so the label returns. A tap still sends
    // no second request.
    Advance(40);
    EXPECT_TRUE(Shows("Claim"));
    Tap(tile);
    EXPECT_TRUE(IsGray(tile));
    EXPECT_EQ(server.Count(DAILY), 1);
}

TEST_F(RewardTiles, AnInactiveGiftCountsDownOnlyWhenItHasATimer)
{
    Gift({.label = "OK"});
    // 3725 seconds are 01:02:05. After 4.5 seconds 3720.5 remain, shown as 01:02:00, so the time
    // spent switched off counts as well.
    auto* waiting = qobject_cast<Engine::Behaviour*>(Gift({.label = "OK", .timer = 3725}));
    waiting->SetActive(false);
    Advance(4.5);
    waiting->SetActive(true);
    EXPECT_TRUE(Shows("01:02:00"));
    EXPECT_TRUE(Shows("00:00:00"));
    EXPECT_FALSE(Shows("Claim"));
}

TEST_F(RewardTiles, AClaimIsSentOnceAtATimeAndMayBeTriedAgainAfterAFailure)
{
    QQuickItem* tile = Gift({.id = 99, .label = "OK", .is_active = true});
    // The held reply keeps the first claim under way during the second tap. Its body has no
    // payload, and the tile can be tapped again afterwards.
    server.Once(DAILY, Reply::Held("{}"));
    Tap(tile);
    Tap(tile);
    EXPECT_EQ(server.Count(DAILY), 1);
    server.Release();
    Settle();

    server.Once(DAILY, {.status = 401});
    Tap(tile);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(IsGray(tile));

    // The one-time replies are used up, so this third request gets the normal answer from SetUp.
    Tap(tile);
    EXPECT_EQ(server.Count(DAILY), 3);
    EXPECT_TRUE(IsGray(tile));
    EXPECT_TRUE(Cached().gifts[0].is_active && Cached().gifts[1].is_active) << "the store has no such gift";
}

TEST_F(RewardTiles, OnlyAVideoWatchedToItsEndIsClaimed)
{
    QQuickItem* tile = Video();
    // The advert fails to show, so the end reported afterwards belongs to no claim.
    Adverts().failing = QStringList{"Show"};
    Tap(tile);
    Adverts().failing.clear();
    FinishVideo(true);
    EXPECT_EQ(server.Count(VIDEO), 0) << "a video that was not shown leaves nothing waiting for the next";

    Tap(tile);
    FinishVideo(false);
    EXPECT_EQ(server.Count(VIDEO), 0);

    Tap(tile);
    FinishVideo(true);
    EXPECT_EQ(server.Count(VIDEO), 1);
    // 300 seconds are five minutes, already one second down.
    EXPECT_TRUE(Shows("00:04:59"));
    EXPECT_EQ(Cached().videoRewards[0].timer, 300);
    // The answer also carries a gift timer, but a video claim leaves the gift with the same id
    // alone.
    EXPECT_TRUE(Cached().gifts[1].is_active);
}

TEST_F(RewardTiles, ARewardArrivesAlsoWhenItsTileHasGone)
{
    QQuickItem* tile = Video();
    Tap(tile);
    // The tile goes while its video is running. The claim must not depend on it: the diamonds and
    // the cached entry still change.
    Engine::Destroy(tile);
    Settle();
    FinishVideo(true);
    EXPECT_EQ(Diamonds(), 110);
    EXPECT_FALSE(Cached().videoRewards[0].is_active);
}

} // namespace
} // namespace Quillory::Testing
