/*
 * Feeds callbacks to the game and checks which screen they open, whether others still wait behind
 * them, what is logged and what reaches the outside services. The first table sends them to a
 * running page, and the second puts them into the sign-in reply, where they have to wait for the
 * splash screen. Front condenses the state of the screen stack into one class name that both
 * tables compare with. The last test covers refreshes, which change data and not screens.
 */
#include "core/GameManager.h"
#include "store/StoreModalCanvas.h"
#include "store/StoreScreen.h"
#include "tests/support/CallbackTest.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;

class Dispatcher : public CallbackTest {
protected:
    void SetUp() override
    {
        CallbackTest::SetUp();
        // The reply never comes by itself, so story 12 stays at the title screen that the tables
        // expect.
        server.On("story/12/play", Reply::Held());
    }

    /// The class of the top screen's newest modal, or else of the top screen; empty for the bare page.
    QString Front() const
    {
        // A modal lies over its screen and is therefore preferred. The empty name for the bare
        // page is what rows without an expected screen check for.
        const auto* front = Stack()->PeekScene();
        if (Stack()->HasModalOpen()) front = front->arrModalScreens.last();
        return front == page ? "" : front->metaObject()->className();
    }
};

TEST_F(Dispatcher, EachKindOpensWhatItShouldAndHandsOnWhenItShould)
{
    // Says when a callback lets the next one have its turn: AtOnce leaves none waiting on arrival,
    // OnClose leaves one until the back press, and Never still has one after it.
    enum Next { AtOnce, OnClose, Never };
    // The spelling of a kind counts. "popup" opens a popup, while "Popup" opens nothing and blocks
    // the rest; an unknown type such as "Match" opens nothing either, but hands on at once.
    const struct {
        QString callback;
        Next next;
        QString opens, logs;
    } cases[] = {
        {Message("popup", "A"), OnClose, "CallbacksPopup"},
        {Message("notification", "A"), OnClose, "CallbacksPopup"},
        {Message("fullscreen", "A"), OnClose, "CallbacksPopup"},
        {Message("panel", "A"), OnClose, "CallbackPanelMessage"},
        {Message("Popup", "A"), Never},
        {Callback("match", ""), OnClose, "CallbacksPopup"},
        {Callback("incoming-call", ""), OnClose, "PhoneCallback"},
        {Callback("ad", R"("ui": "rewarded")"), OnClose, "CallbacksPopup"},
        {Callback("ad", R"("ui": "native")"), AtOnce, "", "@@@ Ad not found: native"},
        {Callback("bank", R"("ui": "offer", "content": [{}])"), OnClose, "StoreCall"},
        {Callback("bank", R"("ui": "offer")"), OnClose, "StoreCall"},
        {Callback("bank", R"("ui": "product", "content": [{"product": {"id": 1}}])"), AtOnce, "StoreModal"},
        {Callback("bank", R"("ui": "product", "content": [{}])"), AtOnce, "", "it has no product"},
        {Callback("bank", R"("ui": "product")"), AtOnce, "", "it has no content"},
        {Callback("bank", R"("ui": "vault")"), Never},
        {Callback("screen", R"("ui": "store")"), AtOnce, "StoreScreen"},
        {Callback("screen", R"("ui": "story", "id": "12")"), AtOnce, "ChapterTitle"},
        {Callback("screen", R"("ui": "gamesheet", "id": "12")"), AtOnce, "BookDisplay"},
        {Callback("screen", R"("ui": "login")"), AtOnce},
        {Callback("screen", R"("ui": "messages")"), AtOnce},
        {Callback("screen", R"("ui": "rewards")"), AtOnce, "", "@@@@ Screen not found: rewards"},
        {Callback("screen", R"("ui": "story", "id": "13")"), AtOnce, "", "no story has the id 13"},
        {Callback("screen", R"("ui": "gamesheet", "id": "12a")"), AtOnce, "", "no story has the id 12a"},
        {Callback("toonFX", ""), AtOnce},
        {Callback("Match", ""), AtOnce},
        {R"({"type": "message"})", AtOnce, "", "message: it has no data"},
        {R"({"type": "incoming-call"})", AtOnce, "", "incoming-call: it has no data"},
        {"{}", AtOnce},
    };
    for (const auto& [callback, next, opens, logs] : cases) {
        SCOPED_TRACE(callback.toStdString());
        // The empty callback hands on by itself, as the last row shows, so the count below depends
        // on the callback under test.
        Receive({"{}", callback});
        EXPECT_EQ(Stack()->WaitingCallbacks(), next == AtOnce ? 0 : 1);
        // Looks for a part of the name, since a class name from the meta-object includes its
        // namespaces.
        EXPECT_TRUE(opens.isEmpty() ? Front().isEmpty() : Front().contains(opens)) << Front().toStdString();
        EXPECT_TRUE(logs.isEmpty() || Logged(logs));

        // Where nothing was opened, a back press would reach the page itself.
        if (!opens.isEmpty()) PressBack();
        Settle();
        EXPECT_EQ(Stack()->WaitingCallbacks(), next == Never ? 1 : 0);
        // Ends the row with an empty batch, so that what a Never row leaves waiting does not count
        // in the next.
        Receive({});
    }
}

TEST_F(Dispatcher, WhatTheSignInReplyAsksForEndsUpOverTheHomePage)
{
    const struct {
        QString callback, opens;
    } cases[] = {
        {Callback("screen", R"("ui": "story", "id": "12")"), "ChapterTitle"},
        {Callback("screen", R"("ui": "gamesheet", "id": "12")"), "BookDisplay"},
        {Callback("screen", R"("ui": "store")"), "StoreScreen"},
        {Callback("bank", R"("ui": "product", "content": [{"product": {"id": 1}}])"), "StoreModal"},
        {Message("panel", "A"), "CallbackPanelMessage"},
        {Message("notification", "A"), "CallbacksPopup"},
        {Callback("incoming-call", ""), "PhoneCallback"},
    };
    options.startWithSplash = true;
    for (int row = 0; const auto& [callback, opens] : cases) {
        SCOPED_TRACE(callback.toStdString());
        // A slow picture keeps the splash screen up for longer than a banner's whole time.
        const QString picture = QString("slow-%1.png").arg(row++);
        // Holds the first request for this picture until Release, and with it the end of the
        // splash screen. Each row has its own name, slow-0.png, slow-1.png and so on, so a picture
        // that an earlier row loaded cannot serve it.
        Reply slow = Reply::Picture();
        slow.fault = Fault::Hold;
        server.Once(picture, slow);
        // One call of arg fills both markers in a single pass, so the inserted callback is not
        // searched for markers itself. The held picture goes into all four image fields of the
        // card.
        server.On("auth/join", Reply::Ok(QString(R"({"callbacks": [%1], "payload": {"token": "t-5e1f",
            "user": {"id": 7}, "screens": {"homepage": {"widgets": [{"type": "cards", "items": [
            {"id": 12, "image": "%2", "thumb": "%2", "cover": "%2", "promotion": "%2"}]}]}}}})")
                                             .arg(callback, server.Url(picture))));
        Launch();
        // Front then names the home page by its class instead of returning an empty string, which
        // the last check of the row needs.
        page = nullptr;
        Advance(8);
        // The splash screen must still be in front here, or the row would not show that the
        // callback waits for it.
        ASSERT_THAT(Front().toStdString(), testing::HasSubstr("Splash"));

        server.Release(picture);
        Advance(3);
        EXPECT_THAT(Front().toStdString(), testing::HasSubstr(opens.toStdString()));
        PressBack();
        Settle();
        // Closing what was opened has to uncover the home page, which proves that it lay beneath.
        EXPECT_THAT(Front().toStdString(), testing::HasSubstr("HomePage"));
    }
}

TEST_F(Dispatcher, ReachesTheOutsideServices)
{
    const auto reminder = [](const QString& id) {
        return Callback("notification",
                        R"("title": "Wren", "message": "Come", "time": 9, "id": ")" + id + '"');
    };
    // The event "broken" fails in the analytics service, and the other callbacks of the batch must
    // still get through.
    services.analytics.failing = {"TrackEvent broken"};
    Receive({R"({"type": "in-app-rating"})", Callback("ad", R"("ui": "interstitial")"),
             Callback("adjust", R"("event_id": "club01", "name": "joined")"),
             Callback("adjust", R"("event_id": "broken", "name": "lost")"),
             Callback("notification-delete", R"("id": "dropped")"), reminder("dropped"), reminder("kept")});
    Engine::Scene::Instance()->SetFocused(true);
    Engine::Scene::Instance()->SetFocused(false);

    // Two reminders were asked for and one of them was deleted, which leaves 1.
    ASSERT_EQ(services.notifications.pending.size(), 1);
    EXPECT_EQ(services.notifications.pending[0].title, "Wren");
    EXPECT_EQ(services.analytics.calls.filter("club01").size(), 1);
    EXPECT_FALSE(services.analytics.calls.filter("joined").isEmpty());
    EXPECT_EQ(services.adverts.interstitialsShown, 1);
    EXPECT_FALSE(services.review.calls.isEmpty());
}

TEST_F(Dispatcher, RefreshTakesOnlyWhatIsThereAndOnlyAfterSignIn)
{
    const QString packs = R"("config": {"outOfCurrency": {"hard_currency": {"products": [3, 5]}}})";
    const QString richer = R"("user": {"id": 7, "hard_currency": 250})";

    // A user with the id 0 is not taken over: the balance stays at 100 and does not become 1.
    Receive({Callback("refresh", R"("user": {"id": 0, "hard_currency": 1}, )" + packs)});
    EXPECT_EQ(Store::Balance(CurrencyType::HARD), 100);
    Receive({Callback("refresh", richer)});
    EXPECT_EQ(Store::Balance(CurrencyType::HARD), 250);
    // The packs came with the first callback, whose user was passed over, and the second had none.
    // So the parts of a refresh are judged one by one, and an absent part leaves the old value
    // alone.
    EXPECT_THAT(GameManager::GetGameData().Document().config.outOfCurrency.hard_currency.products,
                testing::Optional(ElementsAre(3, 5)));

    // After the new launch nobody is signed in yet, and even a refresh with a complete user must
    // not create one.
    Launch();
    Receive({Callback("refresh", richer + "," + packs)});
    EXPECT_FALSE(GameManager::GetGameData().User);
}

} // namespace
} // namespace Quillory::Testing
