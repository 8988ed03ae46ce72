/*
 * Tests the screens that server callbacks open over a page: popups, banners, panels, calls, offers
 * and a particle effect. They share one queue, in which a callback waits until the one before it
 * has gone, so a presenter that closes without releasing the queue would block the rest. Tests
 * hand over several callbacks at once, and the last in the list opens first. Advancing the clock
 * then shows when each one closes, rings or hands on.
 */
#include "core/GameManager.h"
#include "platform/engine/Placement.h"
#include "screens/callbacks/CallbackContent.h"
#include "screens/callbacks/ParticleAnimation.h"
#include "store/GiftItemView.h"
#include "store/ProductItemView.h"
#include "store/RewardItemView.h"
#include "store/StoreScreen.h"
#include "tests/support/CallbackTest.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CallbackPresenters : public CallbackTest {
protected:
    // Builds a call with a repeating ringtone. The argument is pasted in as further JSON members,
    // so it must be written without outer braces or a comma at its end.
    QString Call(const QString& more = R"("phonenumber": "555")") const
    {
        return Callback("incoming-call", R"("title": "Elias", "sound": {"repeat": true, "asset": ")" +
                                             server.Url("ring.wav") + "\"}, " + more);
    }

    // Needs one sound that is both playing and looping, so a sound played once does not count as
    // ringing.
    bool IsRinging() const
    {
        return std::ranges::any_of(phone.sounds,
                                   [](auto sound) { return sound->isPlaying && sound->isLooping; });
    }
};

TEST_F(CallbackPresenters, ReleaseTheQueueHoweverTheyGoAway)
{
    const QString presenters[] = {Message("popup", "First"), Message("notification", "First"),
                                  Message("panel", "First"), Call(),
                                  Callback("bank", R"("ui": "offer", "content": [{}])")};
    // Back, popping the page, replacing all pages and deleting the presenter outright. With five
    // presenters this makes 20 rounds, and in each the queue must move on.
    const std::function<void()> exits[] = {
        [&] { PressBack(); },
        [&] { Stack()->PopScene(); },
        [&] { Stack()->ReplaceAllScenes(page); },
        [&] { delete Stack()->PeekScene()->arrModalScreens.takeLast(); },
    };
    for (const QString& presenter : presenters) {
        for (const auto& leave : exits) {
            // The distance from the start of the array gives the number of the exit, as the
            // functions have no names.
            SCOPED_TRACE(presenter.toStdString() + " by exit " + std::to_string(&leave - exits));
            PushPage();
            // The presenter stands last and so opens first, leaving "Second" to wait.
            Receive({Message("popup", "Second"), presenter});
            EXPECT_FALSE(Shows("Second"));
            leave();
            Settle();
            ASSERT_TRUE(Shows("Second"));
            Click("Go");
            Settle();
            EXPECT_THAT(Presenters(), IsEmpty());
            EXPECT_FALSE(Stack()->IsCallbackPopupOpen());
        }
    }
}

TEST_F(CallbackPresenters, DoNotHoldTheQueueWithNoScreenToOpenOver)
{
    // Starts the game without a page, so there is nothing to open over. Both callbacks must be
    // dropped, as no later close would ever release them.
    Launch();
    Receive({Message("panel", "Second"), Message("popup", "First")});
    EXPECT_EQ(Stack()->WaitingCallbacks(), 0);
    EXPECT_FALSE(Stack()->IsCallbackPopupOpen());
    EXPECT_THAT(Presenters(), IsEmpty());
}

TEST_F(CallbackPresenters, TheBannerLetsTapsPastAndClosesOnlyItself)
{
    Receive({Message("notification", "Ping", R"({"name": "api", "url": "tapped"})")});
    const auto* card = Presenters()[0]->property("notificationPopup").value<QQuickItem*>();
    Advance(0.1);
    EXPECT_EQ(Engine::AnchoredPosition(card).y(), -100);

    // The first click lands beside the banner and must reach the page; the second hits the banner
    // and triggers its action.
    ClickAt({0.5, 0.5});
    Click("Ping");
    Advance(4);
    EXPECT_EQ(page->property("taps"), 1);
    EXPECT_EQ(server.Count("tapped"), 1);

    // Another modal opens above the page while the banner is still up. When the banner's time ends
    // it must take away itself and not whatever is on top.
    auto* other = CreatePage();
    Stack()->PushModal(other);
    Advance(1);
    EXPECT_TRUE(Shows("Ping"));
    Advance(1);
    EXPECT_THAT(Presenters(), IsEmpty());
    EXPECT_THAT(page->arrModalScreens, ElementsAre(other));
}

TEST_F(CallbackPresenters, ABannerDismissedAsItsTimeEndsHandsOnOneCallback)
{
    Receive({Message("popup", "Third"), Message("popup", "Second"), Message("notification", "Ping")});
    // Back comes close to the moment when the banner would leave by itself, so both endings could
    // release the queue. Releasing it twice would also take "Third" out, and the waiting count
    // would be 0 instead of 1.
    Advance(5.4);
    PressBack();
    Advance(10);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_EQ(Stack()->WaitingCallbacks(), 1);
}

TEST_F(CallbackPresenters, LayoutsFollowTheirData)
{
    server.On("gone.png", {.status = 404});
    // Closes the previous presenter first; otherwise the new callback would only wait in the
    // queue.
    const auto shows = [&](const QString& callback, const QString& text) {
        Stack()->PopModal();
        Receive({callback});
        return Shows(text);
    };
    // Asks the popup's picture slot whether it is active, which it should not be when the picture
    // could not be loaded.
    const auto hasPicture = [&](const QString& address) {
        shows(Callback("message", R"("ui": "popup", "image": ")" + address + '"'), "");
        const auto* content = Presenters()[0]->property("popupPanel_1").value<QObject*>();
        return content->property("image").value<PictureSlot*>()->IsActive();
    };
    EXPECT_TRUE(hasPicture(server.ServePicture("a.png")));
    EXPECT_FALSE(hasPicture(server.Url("gone.png")));
    // A blank address counts as no picture and shows the headline, while a real picture takes its
    // place.
    EXPECT_TRUE(shows(Callback("match", R"("image": " ")"), "It's a match!"));
    EXPECT_FALSE(shows(Callback("match", R"("image": ")" + server.Url("a.png") + '"'), "It's a match!"));
    // A full-screen message offers Close only when the data says so.
    EXPECT_FALSE(shows(Callback("message", R"("ui": "fullscreen")"), "Close"));
    EXPECT_TRUE(shows(Callback("message", R"("ui": "fullscreen", "closable": true)"), "Close"));
    Click("Close");
    Settle();
    EXPECT_THAT(Presenters(), IsEmpty());
}

TEST_F(CallbackPresenters, ACallRingsAndVibratesUntilAnActionClosesIt)
{
    // "Fallback" has no type and still gets its button, and of the two accept buttons the later
    // one is pressed. Its actions close the call first and then reach the server, so the second
    // must still run once the screen is closing.
    Receive({Call(QString(R"("vibrate": {"enabled": true}, "buttons": {"items": [
        {"title": "Fallback", "actions": [{"name": "api", "url": "declined"}]},
        {"type": "accept", "title": "Earlier"},
        {"type": "accept", "title": "Later", "actions": [%1, {"name": "api", "url": "accepted"}]}]})")
                      .arg(CLOSE))});
    EXPECT_TRUE(IsRinging());
    Advance(49);
    EXPECT_EQ(phone.vibrations.size(), 1);
    // This button's action does not close the call, so it goes on and vibrates a second time about
    // 50 seconds after it began.
    Click("Fallback");
    Advance(1);
    EXPECT_EQ(phone.vibrations.size(), 2);
    EXPECT_EQ(server.Count("declined"), 1);

    Click("Later");
    // Longer than the gap between two vibrations, so a timer that outlived the call would show up
    // in the count.
    Advance(60);
    EXPECT_EQ(server.Count("accepted"), 1);
    EXPECT_FALSE(IsRinging());
    EXPECT_EQ(phone.vibrations.size(), 2);
}

TEST_F(CallbackPresenters, ARingtoneThatArrivesAfterTheCallStaysSilent)
{
    // The ringtone is still on its way when the call is closed, and its arrival must not start a
    // sound for a screen that is gone.
    server.Once("ring.wav", Reply::Held());
    Receive({Call()});
    Click("Accept");
    PressBack();
    server.Release();
    Advance(2);
    EXPECT_THAT(Presenters(), IsEmpty());
    EXPECT_THAT(phone.sounds, IsEmpty());
}

TEST_F(CallbackPresenters, ACallThatFollowsAnotherRingsToo)
{
    // Both calls use the same ringtone address, so the end of the first must not silence the
    // second.
    Receive({Call(), Call()});
    PressBack();
    Advance(2);
    EXPECT_TRUE(IsRinging());
}

TEST_F(CallbackPresenters, AnOfferFillsItsGridsInOrderAndLeadsToTheStore)
{
    // Eight rewards are listed but only five become tiles: the gift comes first, then three
    // products, then the video reward. The products stand in two columns, so the second and third
    // tiles share a row and the fourth begins the next.
    Receive({Callback("bank", R"("ui": "offer", "content": [
        {"ui": {"cols": 1}, "gifts": [{"reward": 11}], "products": [{"reward": 90}]},
        {"ui": {"cols": 2}, "gifts": []},
        {"ui": {"separator": true}, "title": "Or buy", "products": [{"reward": 91}]},
        {"ui": {"cols": 2}, "products": [{"reward": 21}, {"reward": 22}, {"reward": 23}]},
        {"rewardsVideo": [{"reward": 31}]},
        {"products": [{"reward": 92}]}])")});
    // Positions are compared below, so the layout has to be done first.
    Render();
    const auto tiles = Engine::FindInChildren<Store::StoreTile>(Presenters().value(0));
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_TRUE(qobject_cast<Store::GiftItemView*>(tiles[0]));
    EXPECT_TRUE(qobject_cast<Store::ProductItemView*>(tiles[1]));
    EXPECT_TRUE(qobject_cast<Store::RewardItemView*>(tiles[4]));
    const auto top = [](const QQuickItem* item) { return item->mapToScene({}).y(); };
    EXPECT_LT(top(tiles[0]), top(Find("Or buy")));
    EXPECT_LT(top(Find("Or buy")), top(tiles[1]));
    EXPECT_EQ(top(tiles[1]), top(tiles[2]));
    EXPECT_LT(top(tiles[2]), top(tiles[3]));

    // The store takes the place of the offer, so it must be the only modal left on the page.
    Click("More options");
    Settle();
    EXPECT_THAT(page->arrModalScreens, ElementsAre(Store::StoreScreen::Instance()));
    EXPECT_THAT(Presenters(), IsEmpty());
}

TEST_F(CallbackPresenters, TheEffectPlaysEvenWithoutItsPictureAndEndsWithItsScreen)
{
    auto* effect =
        qobject_cast<Screens::Callbacks::ParticleAnimation*>(GameManager::Instance()->customParticleAnim);
    // A blank address starts no effect, whereas an address whose picture fails to load still does.
    Receive({Callback("toonFX", R"("image": " ")")});
    EXPECT_FALSE(effect->IsPlaying());

    server.On("gone.png", {.status = 404});
    Receive({Callback("toonFX", R"("image": ")" + server.Url("gone.png") + '"')});
    EXPECT_TRUE(effect->IsPlaying());
    // A new page covers the one on which the effect began, and the effect must stop almost at
    // once.
    PushPage();
    Advance(0.05);
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
} // namespace Quillory::Testing
