#pragma once

#include "platform/engine/Clock.h"
#include "platform/services/NotificationServices.h"

#include <QDBusConnection>
#include <QHash>

namespace Services {

/// Local notifications by the desktop's notification service, or in the log where there is none. They are
/// timed by this process, so those that are pending end with it.
class DesktopNotifications : public QObject, public LocalNotificationService {
    Q_OBJECT

public:
    /// Nothing touches the bus before the first notification is due.
    explicit DesktopNotifications(QString busAddress) : busAddress(std::move(busAddress)) {}
    ~DesktopNotifications() override;

    /// The address of the user's session bus; empty when there is none.
    static QString SessionBusAddress();

    void Initialize(bool cancelPending) override;
    void Send(const LocalNotification& notification) override;
    QString OpenedFrom() const override { return openedFrom; }

private slots:
    void OnActionInvoked(uint id, const QString& action);

private:
    void Show(const LocalNotification& notification);
    void Connect();
    void Notify(const LocalNotification& notification);

    const QString busAddress;
    std::optional<QDBusConnection> bus;
    std::vector<LocalNotification> awaitingBus;
    std::vector<Engine::Clock::Timer> pending;
    QHash<uint, QString> customDataOfShown;
    QString openedFrom;
};

} // namespace Services
