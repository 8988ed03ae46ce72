/*
 * Checks the store, the offer shown to a player who lacks currency, the balance counters and the
 * single pack tile. SetUp signs in with a Gems and a Gold section and pushes a page with a star
 * counter, from which the store can be opened. Most tests read a screen through PacksOn, which
 * lists the ids of the visible packs, and some edit the loaded document first to get an odd
 * configuration. Offer records its callbacks by name in a shared list, so both their number and
 * their order can be compared.
 */
#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "store/OfferCurrency.h"
#include "store/ProductItemView.h"
#include "store/StoreModalCanvas.h"
#include "store/StoreScreen.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {
namespace {

using Store::ProductItemView;
using Store::StoreModalCanvas;
using Store::StoreScreen;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::BackStackManager;
using enum CurrencyType;

class StoreScreens : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Packs 5 and 8 share the order 2, and pack 5 gives less than pack 3 before it. The tests
        // on sorting and on the closest pack rely on both.
        SignIn(R"({"screens": {"offers": {"items": [
            {"name": "Gems", "products": [{"id": 3, "reward": 100, "order": 1}, {"id": 5, "reward": 50, "order": 2},
                                          {"id": 7, "reward": 500, "order": 3}, {"id": 8, "reward": 9, "order": 2}]},
            {"name": "Gold", "products": [{"id": 11, "reward": 2000, "order": 4}]}]}}})");
        BackStackManager::Instance()->PushScene(MakePage("CurrencyViewLayout { hard: false }"), true);
    }

    UI::CustomCanvasSceneObject* MakePage(const QString& content = {})
    {
        return qobject_cast<UI::CustomCanvasSceneObject*>(
            Create("CustomCanvasSceneObject { anchors.fill: parent; Item { " + content + " } }"));
    }

    // Gives write access to the loaded document, so a test can change sections and settings after
    // signing in.
    static AppData::Payload& Document() { return *GameManager::GetGameData().appData; }

    std::vector<int> PacksOn(const QQuickItem* screen)
    {
        // Settling first lets opening and switching finish, since hidden tiles are left out of the
        // list.
        Settle();
        std::vector<int> ids;
        for (const ProductItemView* tile : Engine::FindInChildren<ProductItemView>(screen))
            if (tile->isVisible()) ids.push_back(tile->Item().id);
        return ids;
    }

    void Offer(CurrencyType type = HARD)
    {
        // Makes a callback that adds its name to the list, so the tests compare names instead of
        // counting calls.
        const auto note = [this](const char* what) { return [this, what] { heard.append(what); }; };
        OfferCurrency(150, type, note("success"), note("failure"), note("gone"));
        Settle();
    }

    QStringList heard;
};

TEST_F(StoreScreens, TheClosestPackIsTheFirstInTheListThatCoversWhatIsLacking)
{
    // The player has 100 diamonds and 1000 stars.
    const struct {
        int cost;
        CurrencyType type;
        int id;
    } cases[] = {{1, HARD, 3},   {140, HARD, 3},   {200, HARD, 3}, {201, HARD, 7},
                 {700, HARD, 0}, {3000, SOFT, 11}, {3001, SOFT, 0}};
    // A cost of 140 lacks 40 diamonds: pack 5 with 50 would be nearer, but pack 3 with 100 comes
    // first in the list. A cost of 201 lacks 101, so only pack 7 with 500 covers it. A cost of 700
    // lacks 600, which no pack covers, and the default product's id 0 stands for that.
    for (const auto& [cost, type, id] : cases)
        EXPECT_EQ(StoreScreen::GetClosestProduct(cost, type).value_or(AppData::StoreProduct()).id, id)
            << cost;
}

TEST_F(StoreScreens, ACounterFollowsItsBalanceAndOpensItsSection)
{
    EXPECT_TRUE(Shows("1000"));
    GameManager::GetGameData().User->SoftCurrency = 990;
    // The balance was written directly, so this event is what tells the counter to read it again.
    ActionEvents::CurrencyAmountUpdated();
    Click("990");
    EXPECT_THAT(PacksOn(StoreScreen::Instance()), ElementsAre(11));
    EXPECT_TRUE(Shows("softCurrency"));
    EXPECT_FALSE(Shows("hardCurrency"));

    Click("GEMS");
    // The store keeps the order of the document: pack 8 stays last although its order is 2.
    EXPECT_THAT(PacksOn(StoreScreen::Instance()), ElementsAre(3, 5, 7, 8));
    EXPECT_FALSE(Shows("softCurrency"));

    Click("hardCurrency");
    EXPECT_EQ(StoreScreen::Instance()->opacity(), 1) << "an open store is not opened again";
    Click("Back");
    Settle();
    EXPECT_FALSE(StoreScreen::Instance()->IsActive());
}

TEST_F(StoreScreens, ACounterMadeAfterTheBalanceChangedShowsIt)
{
    const struct {
        const char *counter, *balance;
    } cases[] = {{"CurrencyViewLayout {}", "100"}, {"CurrencyViewLayout { hard: false }", "1000"}};
    for (const auto& [counter, balance] : cases)
        EXPECT_EQ(Create(counter)->property("txtCurrency").toString(), balance) << counter;
}

TEST_F(StoreScreens, TheStoreMakesDoWithOddParametersAndFewSections)
{
    StoreScreen* store = StoreScreen::Instance();
    // Neither a missing parameter nor the lowercase "soft" picks a section, so the store opens on
    // the first.
    for (const QStringList& parameters : {QStringList(), QStringList("soft")}) {
        BackStackManager::Instance()->PushModal(store, parameters);
        EXPECT_THAT(PacksOn(store), ElementsAre(3, 5, 7, 8));
    }

    // With Gold gone, asking for stars falls back to the only section left, and a single section
    // needs no tab.
    Document().screens.offers.items.pop_back();
    StoreScreen::Open(SOFT);
    EXPECT_THAT(PacksOn(store), ElementsAre(3, 5, 7, 8));
    EXPECT_FALSE(Shows("GEMS"));
    EXPECT_TRUE(Shows("hardCurrency"));

    // Without any section the store opens empty and no closest pack is found, even for a cost that
    // the player can pay.
    Document().screens.offers.items.clear();
    StoreScreen::Open(SOFT);
    EXPECT_THAT(PacksOn(store), IsEmpty());
    EXPECT_FALSE(StoreScreen::GetClosestProduct(1, HARD));
}

TEST_F(StoreScreens, TheOfferSortsItsPacksAndDropsOneTwin)
{
    const struct {
        // The configured ids, or nothing at all when the setting is absent. The requested pack
        // joins them, and 0 requests none.
        std::optional<std::vector<int>> configured;
        int requested;
        std::vector<int> shown;
    } cases[] = {
        {{{3, 5}}, 5, {3, 5}},    {{{5, 5}}, 7, {5, 7}},          {{{3, 3, 7}}, 7, {3, 7, 7}},
        {{{5, 8}}, 5, {5, 8, 5}}, {{{11, 99, 8}}, 3, {3, 8, 11}}, {{{7}}, 0, {7}},
        {std::nullopt, 0, {}},
    };
    // Packs are sorted by their order, then one of two equal neighbours goes. {3, 3, 7} with 7
    // becomes 3, 3, 7, 7 and loses only a 3. {5, 8} with 5 keeps all three, because 5 and 8 share
    // an order and the twins do not touch. The unknown id 99 is skipped.
    for (const auto& [configured, requested, shown] : cases) {
        Document().config.outOfCurrency.hard_currency.products = configured;
        const AppData::StoreProduct* pack = Document().screens.offers.GetProduct(requested);
        StoreModalCanvas::Instance()->ShowProduct(pack ? std::optional(*pack) : std::nullopt, HARD);
        EXPECT_EQ(PacksOn(StoreModalCanvas::Instance()), shown);
    }
}

TEST_F(StoreScreens, OnlyTheCloseButtonFailsTheOfferButEveryWayOutIsHeard)
{
    Offer();
    Click("Close");
    Settle();
    // The exchange empties the list for the next part. The failure is heard before the end of the
    // offer.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failure", "gone"));

    Offer();
    PressBack();
    // The second offer opens while the first is still closing. A single "gone" shows that the
    // close did not take the new one with it.
    Offer();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("gone")) << "the close under way ends the first only";

    // Replacing every scene takes the second offer away without a button, and it still reports its
    // end.
    BackStackManager::Instance()->ReplaceAllScenes(MakePage());
    Settle();
    EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(StoreScreens, TheOfferLeadsToTheStoreAndWaitsBeneathIt)
{
    Offer(SOFT);
    Click("Visit the store");
    // The offer was for stars, so the store opens on the star section.
    EXPECT_THAT(PacksOn(StoreScreen::Instance()), ElementsAre(11));
    PressBack();
    Settle();
    EXPECT_TRUE(Shows("Not enough stars"));
    // The offer stayed open underneath, so none of its callbacks may have run yet.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StoreScreens, APackShowsItsPictureAndItsRibbon)
{
    auto* tile = qobject_cast<ProductItemView*>(Create("ProductItemLayout {}"));
    tile->Init({.picture = server.ServePicture("pack.png", {20, 10}), .reward = 55}, HARD);
    Settle();
    EXPECT_TRUE(Shows("55"));
    EXPECT_EQ(tile->property("bg").value<PictureSlot*>()->GetSprite().Texture().size(), QSize(20, 10));
    EXPECT_FALSE(Shows("ribbon"));

    // The names are case-sensitive: "Green" gets index 0 just like the unknown "teal", and the
    // text is shown all the same.
    const std::pair<QString, int> ribbons[] = {{"green", 1}, {"salmon", 5}, {"Green", 0}, {"teal", 0}};
    for (const auto& [color, index] : ribbons) {
        // The same tile is filled again each time, so an index left from the round before would be
        // noticed.
        tile->Init({.ribbon = {.color = color, .text = "Deal"}}, HARD);
        EXPECT_TRUE(Shows("Deal"));
        EXPECT_EQ(tile->property("ribbonIndex"), index);
    }
}

} // namespace
} // namespace Quillory::Testing
