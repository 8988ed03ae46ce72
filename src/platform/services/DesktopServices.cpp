/*
 * Fills the suite with desktop implementations and hands them the launch data. LaunchPush and
 * LaunchLink each hold one item from the command line and give it out once, through ReportLater,
 * to the first handler that arrives.
 */
#include "platform/services/DesktopServices.h"

#include "platform/device/Log.h"
#include "platform/engine/Owned.h"
#include "platform/services/AbsentServices.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopNotifications.h"

namespace Services {
namespace {

/// Receives nothing but the notification that the command line says was opened.
class LaunchPush : public PushService {
public:
    explicit LaunchPush(const QString& data)
    {
        if (data.isEmpty()) return;
        try {
            opened = OpenedNotification{Json::Parse(data)};
        } catch (const Json::Error& error) {
            // Data that does not parse leaves opened unset, so it costs the notification and not
            // the start of the application.
            Log::Warning(QString("The push notification's data is ignored: ") + error.what());
        }
    }

    void Start(const QString&, Opened onOpened) override
    {
        // Emptying the member limits the report to the first Start. The lambda has its own copy
        // and does not need this object.
        if (const auto notification = std::exchange(opened, std::nullopt))
            ReportLater([onOpened, notification] { onOpened(*notification); });
    }
    void ShowWhileInFront() override {}
    void SetExternalUserId(const QString&) override {}
    void SendTag(const QString&, const QString&) override {}

private:
    std::optional<OpenedNotification> opened;
};

/// Receives nothing but the link on the command line.
class LaunchLink : public DeepLinkReceiver {
public:
    explicit LaunchLink(QString link) : link(std::move(link)) {}

    void Subscribe(const QObject* owner, Activated onActivated) override
    {
        // Empty either because no link was given or because an earlier subscriber has taken it.
        if (link.isEmpty()) return;
        ReportLater([activate = Engine::Owned(owner, std::move(onActivated)),
                     address = std::exchange(link, {})] { activate(address); });
    }

private:
    QString link;
};

} // namespace

// Nothing is reported and no bus is opened while the suite is filled; that waits for Start,
// Subscribe or the first notification that is due.
void InstallDesktopServices(Suite& suite, const DesktopLaunch& launch)
{
    suite.adverts = std::make_shared<AbsentAdverts>();
    suite.social = std::make_shared<AbsentSocial>();
    suite.review = std::make_shared<AbsentReview>();

    suite.push = std::make_shared<LaunchPush>(launch.push);
    suite.deepLinks = std::make_shared<LaunchLink>(launch.link);
    suite.localNotifications = std::make_shared<DesktopNotifications>(launch.busAddress);

    // One object serves three members of the suite. It has its own copy of the link, apart from
    // the one in LaunchLink, so each hands it out independently.
    const auto analytics = std::make_shared<DesktopAnalytics>(launch.link, launch.logsEvents);
    suite.attribution = analytics;
    suite.gameAnalytics = analytics;
    suite.analytics = analytics;
}

} // namespace Services
