/*
 * Exercises push messages, deep links and local reminders, mostly through a fake service. An
 * opened push is held until the game has loaded and is then reported to the server by its id; a
 * link is split into a keyword and an id. Reminders are gathered while the game is in front,
 * handed to the service when focus is lost and cleared when it returns, so the order of Leave and
 * ComeBack matters in a test.
 */
#include "core/ActionEvents.h"
#include "integrations/notifications/LocalNotificationsManager.h"
#include "integrations/notifications/OneSignalManager.h"
#include "tests/support/GameTest.h"

#include <QTest>

namespace Quillory::Testing {
namespace {

using Services::LocalNotification;
using testing::ElementsAre;
using testing::IsEmpty;

class Notifications : public GameTest {
protected:
    static OneSignalManager& Push() { return *OneSignalManager::Instance(); }
    static LocalNotificationsManager& Local() { return *LocalNotificationsManager::Instance(); }

    static void Leave() { Engine::Scene::Instance()->SetFocused(false); }
    static void ComeBack() { Engine::Scene::Instance()->SetFocused(true); }

    QStringList Targets()
    {
        Settle();
        QStringList targets;
        for (const RecordedRequest& request : server.Requests()) targets.append(request.target);
        return targets;
    }

    FakeNotifications& service = services.notifications;
};

TEST_F(Notifications, TheUserIdStartsThePushServiceWhenNothingElseHas)
{
    options.config = {{"oneSignalAppId", "app"}};
    Launch();
    // No Init was called, so this call has to start the service before it can pass on the id.
    Push().SetUserID("7");
    Push().AddTag("plan", "free");
    EXPECT_THAT(service.calls,
                ElementsAre("Start app", "ShowWhileInFront", "SetExternalUserId 7", "SendTag plan free"));

    service.failing = {"SetExternalUserId"};
    EXPECT_NO_THROW(Push().SetUserID("8"));
}

TEST_F(Notifications, APushOpenedBeforeTheGameHasLoadedIsReportedThenAndOnlyOnce)
{
    server.On("notification/open/12", Reply::Ok(R"({"seen":1})"));
    Push().Init();
    // The later push replaces the waiting one: 12 is reported, 11 is not. The second load event
    // finds nothing left to send.
    service.OpenPush(R"({"id": "11"})");
    service.OpenPush(R"({"id": 12})");
    EXPECT_THAT(Targets(), IsEmpty());

    ActionEvents::GameLoadedCompletely();
    ActionEvents::GameLoadedCompletely();
    ASSERT_THAT(Targets(), ElementsAre("notification/open/12"));
    EXPECT_FALSE(server.Requests()[0].headers.contains("authorization"));
    EXPECT_TRUE(Logged(R"(@@@@@@@@@ Push Notification -> ON OPEN... {"seen":1})"));

    for (const char* data : {"null", "{}", R"({"id": null})"}) {
        service.OpenPush(data);
        ActionEvents::GameLoadedCompletely();
        EXPECT_EQ(Targets().size(), 1) << data;
    }
}

TEST_F(Notifications, ReadsADeepLinkOnce)
{
    constexpr int KEPT = 99;
    // The last marker in the address decides: event_1/event_ -3 gives -3. A keyword without a
    // number keeps the id from before, text that is no number gives 0, and 4294967297, which is 2
    // to the power 32 plus 1, gives 0 and not a wrapped 1. Event_5 with a capital matches no
    // keyword.
    const struct {
        QString address, keyword;
        int id;
    } cases[] = {
        {"q://event_42?src=mail", "event", 42},  {"q://match_7", "match", 7},
        {"q://event_1/event_ -3 ", "event", -3}, {"q://match_7/event", "event", KEPT},
        {"q://events/12", "event", KEPT},        {"q://event_x1", "event", 0},
        {"q://event_4294967297", "event", 0},    {"q://Event_5", "match", KEPT},
    };
    Push().Init();
    Push().Init();
    for (const auto& [address, keyword, id] : cases) {
        SCOPED_TRACE(address.toStdString());
        // Sets a known keyword and id, match and 99, to show what each address leaves alone.
        Push().ProcessDeeplink("match_" + QString::number(KEPT));
        ForgetLog();
        service.OnLink.Raise(address);
        EXPECT_EQ(Push().keyword, keyword);
        EXPECT_EQ(Push().id, id);
        EXPECT_EQ(LogLines().filter("Deeplink URL: " + address).size(), 1);
    }
}

TEST_F(Notifications, RemindersAreHandedOverOnLeavingAndForgottenOnComingBack)
{
    ComeBack();
    Local().ScheduleNotification("z", "First", "one", 60, "z1");
    // A taken key keeps its first reminder, so z stays at 60 seconds. A delay of 0 is dropped, and
    // reminders are handed over in the order of scheduling.
    Local().ScheduleNotification("z", "Again", "two", 5, "z2");
    Local().ScheduleNotification("now", "No delay", "", 0, "now");
    Local().ScheduleNotification("gone", "Withdrawn", "", 5, "gone");
    Local().ScheduleNotification("a", "Second", "three", 10, "a1");
    Local().UnscheduleNotification("gone");
    EXPECT_THAT(service.pending, IsEmpty());

    Leave();
    EXPECT_THAT(service.pending,
                ElementsAre(LocalNotification{"First", "one", 60, "icon_small", "icon_large", "z1"},
                            LocalNotification{"Second", "three", 10, "icon_small", "icon_large", "a1"}));
    service.openedFrom = "a1";
    ComeBack();
    Leave();
    EXPECT_THAT(service.pending, IsEmpty());
    ComeBack();
    EXPECT_THAT(Targets(), ElementsAre("notification/open/a1"));
}

TEST_F(Notifications, WithoutABusADesktopLogsTheRemindersThatFallDueWhileThePlayerIsAway)
{
    options.replaceServices = {};
    for (const QString& bus : {QString(), "unix:path=" + ScratchPath("no-bus")}) {
        options.notificationBus = bus;
        Launch();
        ForgetLog();
        ComeBack();
        Local().ScheduleNotification("1", "Soon", "A gift waits", 10, "1");
        Local().ScheduleNotification("2", "Later", "Read on", 100, "2");
        // The delay counts from leaving, not from scheduling: these 20 seconds do not use up the
        // 10. Nothing is logged after 9 seconds away, but Soon is after 11.
        Advance(20);
        Leave();
        Advance(9);
        EXPECT_FALSE(Logged("Soon"));
        Advance(2);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Logged("Notification: Soon: A gift waits"); }));
        ComeBack();
        Advance(200);
        EXPECT_FALSE(Logged("Later"));
    }
}

TEST_F(Notifications, ThePushAndTheLinkOfTheCommandLineArriveOnce)
{
    // The slash in the id is sent as %2F, so the id stays one part of the path.
    options.push = R"({"id": "a/b"})";
    options.link = "quillory://event_42";
    Launch();
    for (int signIn = 0; signIn < 2; ++signIn) {
        Push().Init();
        Settle();
        ActionEvents::GameLoadedCompletely();
    }
    EXPECT_THAT(Targets(), ElementsAre("notification/open/a%2Fb"));
    EXPECT_EQ(LogLines().filter("Deeplink ID = 42 for event").size(), 1);

    options.push = "{broken";
    Launch();
    EXPECT_TRUE(Logged("The push notification's data is ignored"));
}

} // namespace
} // namespace Quillory::Testing
