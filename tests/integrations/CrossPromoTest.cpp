/*
 * Shows a cross-promotion from a test server and checks its countdown, its buttons, its picture
 * and the number handed to the callback. Show builds a payload, patches it with the test's
 * changes, serves it and waits for the title; the test then moves time on or clicks and looks at
 * results, where closing gives -1 and the action button 1.
 */
#include "integrations/ads/CrossPromoInterstitial.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using CrossPromotion::CrossPromoInterstitial;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto BACKFILL = "ad/rewarded/backfill";

class CrossPromo : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SignIn();
    }

    void Request()
    {
        CrossPromoInterstitial::ShowInterstitial(&owner, [this](int button) { results.append(button); });
    }

    void Show(const QString& changes = "{}")
    {
        Json::Value payload =
            Json::Parse(R"({"title": "New story", "button": {"text": "Get it"}, "timer": 5})");
        payload["media"] = {{"portrait", Json::FromString(server.ServePicture("tall.png", {10, 20}))},
                            {"landscape", Json::FromString(server.ServePicture("wide.png", {20, 10}))}};
        // A merge patch replaces single keys and removes those set to null, so a null media takes
        // out both pictures.
        payload.merge_patch(Json::Parse(changes));
        server.On(BACKFILL, Reply::Ok(Json::Compact({{"payload", payload}})));
        Request();
        // A failure here leaves just this helper; the calling test runs on.
        ASSERT_TRUE(WaitUntil([this] { return Shows("New story"); }));
    }

    QObject owner;
    QList<int> results;
};

TEST_F(CrossPromo, CanBeClosedOnlyAfterItsCountdown)
{
    Show();
    EXPECT_EQ(server.Requests(BACKFILL).at(0).headers["authorization"], QString("Bearer ") + TOKEN);
    // Of 5 seconds 2.6 remain, shown rounded down as 2. At 4.9 the close button is still missing,
    // at 5.1 it is there and the timer is gone.
    Advance(2.4);
    EXPECT_EQ(Find("txtTimer")->property("text").toString(), "2");
    Advance(2.5);
    EXPECT_FALSE(Shows("Close"));
    Advance(0.2);
    EXPECT_FALSE(Shows("txtTimer"));

    Click("Close");
    Settle();
    EXPECT_THAT(results, ElementsAre(-1));
    EXPECT_FALSE(Shows("New story"));
    EXPECT_FALSE(CrossPromoInterstitial::IsLoaded());
}

TEST_F(CrossPromo, TheActionOpensOnlyAnExternalTarget)
{
    // The adjust address wins over the android one unless it is empty. The type is compared with
    // its case: Internal still opens an address, internal opens none.
    const std::pair<QString, QStringList> cases[] = {
        {R"({"type": "store", "url": {"adjust": "https://t.test/", "android": "https://a.test/"}})",
         {"https://t.test/"}},
        {R"({"type": "Internal", "url": {"adjust": "", "android": "https://a.test/"}})", {"https://a.test/"}},
        {R"({"type": "internal", "url": {"android": "https://a.test/"}})", {}},
    };
    for (const auto& [target, opened] : cases) {
        Show(R"({"target": )" + target + "}");
        Click("Get it");
        EXPECT_EQ(std::exchange(phone.openedAddresses, {}), opened);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(1));
        EXPECT_FALSE(Shows("New story"));
    }
}

TEST_F(CrossPromo, ShowsThePictureForTheScreensShapeAndWorksWithoutOne)
{
    // The tall screen takes the 10 by 20 picture, ratio 0.5, the wide one the 20 by 10 picture,
    // ratio 2.
    for (const auto& [screen, aspectRatio] : {std::pair{QSize(450, 800), 0.5}, {QSize(900, 600), 2.0}}) {
        Resize(screen);
        Show();
        ASSERT_TRUE(WaitUntil(CrossPromoInterstitial::IsLoaded));
        EXPECT_DOUBLE_EQ(Find("adImage")->width() / Find("adImage")->height(), aspectRatio);
        Click("Get it");
        Settle();
    }

    Show(R"({"media": null, "timer": 0})");
    Settle();
    EXPECT_TRUE(CrossPromoInterstitial::IsLoaded());
    EXPECT_TRUE(Shows("Close"));
}

TEST_F(CrossPromo, AReplyWithoutAPromotionShowsAndReportsNothing)
{
    server.On(BACKFILL, {.status = 400, .body = R"({"payload": null})"});
    Request();
    Settle();
    EXPECT_EQ(server.Count(BACKFILL), 1);
    EXPECT_FALSE(Shows("adImage"));
    EXPECT_THAT(results, IsEmpty());
}

} // namespace
} // namespace Quillory::Testing
