/*
 * Shows local notifications over D-Bus, with the log as the fallback. Send sets a timer that leads
 * to Show, which writes to the log without a bus address, calls Notify once bus is set, and
 * otherwise queues while Connect works on a pool thread. Notify keeps the custom data under the id
 * that the service returns; OnActionInvoked looks that id up on a click, fills openedFrom and
 * brings the game to the front.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/engine/Scene.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QQuickWindow>
#include <QThreadPool>

namespace Services {
namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
/// The action that a click on the notification itself invokes.
const QString CLICK = QStringLiteral("default");
constexpr uint REPLACES_NONE = 0;
constexpr int DEFAULT_EXPIRY = -1;

void WriteToLog(const LocalNotification& notification)
{
    Log::Info("Notification: " + notification.title + ": " + notification.text);
}

} // namespace

DesktopNotifications::~DesktopNotifications()
{
    // Qt keeps a named connection open until it is told to drop it; destroying the bus member
    // alone would not close it.
    if (bus) QDBusConnection::disconnectFromBus(bus->name());
}

// Not left to the D-Bus library, which would launch a bus where it finds none.
QString DesktopNotifications::SessionBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An address from the environment wins. Without one, a runtime folder of /run/user/1000 gives
    // "unix:path=/run/user/1000/bus" if that socket exists, and an empty string if not.
    if (!address.isEmpty() || runtimeFolder.isEmpty()) return address;
    const QString socket = runtimeFolder + "/bus";
    return QFileInfo::exists(socket) ? "unix:path=" + socket : QString();
}

void DesktopNotifications::Initialize(bool cancelPending)
{
    openedFrom.clear();
    if (cancelPending) pending.clear();
}

void DesktopNotifications::Send(const LocalNotification& notification)
{
    // The lambda holds its own copy, since the caller's notification need not outlast the delay.
    pending.push_back(
        Engine::Clock::Schedule(notification.delaySeconds, [this, notification] { Show(notification); }));
}

void DesktopNotifications::Show(const LocalNotification& notification)
{
    if (busAddress.isEmpty()) return WriteToLog(notification);
    if (bus) return Notify(notification);
    awaitingBus.push_back(notification);
    // The first in the queue starts the connection; those that come due before it is ready just
    // join.
    if (awaitingBus.size() == 1) Connect();
}

// Connecting waits for the bus to answer, which the game must not.
void DesktopNotifications::Connect()
{
    static int connectionCount = 0;
    // The counter keeps names unique in the process, because Qt returns the existing connection
    // for a name already in use.
    const QString name = QString("notifications-%1").arg(++connectionCount);

    // QPromise cannot be copied; sharing it lets the job and this method both hold it.
    const auto connected = std::make_shared<QPromise<void>>();
    connected->start();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, name] {
        // Finds the connection that the pool thread opened under this name. A failed attempt also
        // ends here, and Notify then turns to the log.
        bus.emplace(name);
        // Subscribed before the queue is sent, so that no click on those notifications is missed.
        bus->connect({}, PATH, SERVICE, "ActionInvoked", this, SLOT(OnActionInvoked(uint, QString)));
        for (const LocalNotification& notification : std::exchange(awaitingBus, {})) Notify(notification);
    });
    // Set after the connect above; otherwise the finished signal could come before anyone listens.
    watcher->setFuture(connected->future());
    QThreadPool::globalInstance()->start([connected, name, address = busAddress] {
        QDBusConnection::connectToBus(address, name);
        connected->finish();
    });
}

void DesktopNotifications::Notify(const LocalNotification& notification)
{
    // Tested for each notification, as the attempt may have failed or the bus may have gone since.
    if (!bus->isConnected()) return WriteToLog(notification);

    const QString application = Device::DeviceInfo::ProductName();
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Notify");
    // The body is read as markup.
    call << application << REPLACES_NONE << QString() << notification.title
         << notification.text.toHtmlEscaped() << QStringList{CLICK, application} << QVariantMap()
         << DEFAULT_EXPIRY;

    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notification] {
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            WriteToLog(notification);
        else
            customDataOfShown.insert(reply.value(), notification.customData);
        watcher->deleteLater();
    });
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action)
{
    // The signal tells of every application's notifications.
    if (action != CLICK || !customDataOfShown.contains(id)) return;
    // Set before the focus changes below, so code that reacts to them can already read OpenedFrom.
    // Taking the entry out makes a repeated signal for the same id have no effect.
    openedFrom = customDataOfShown.take(id);

    Engine::Scene* scene = Engine::Scene::Instance();
    QQuickWindow* window = scene->Window();
    if (window->isActive()) {
        // As on a phone, where the list of notifications covers the game and a tap brings it back.
        scene->SetFocused(false);
        scene->SetFocused(true);
    } else {
        // Clears the minimized bit alone, so a maximized or full-screen window keeps that state.
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->requestActivate();
    }
}

} // namespace Services
