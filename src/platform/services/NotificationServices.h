#pragma once

#include "platform/device/Json.h"

#include <QObject>

#include <functional>

namespace Services {

struct OpenedNotification {
    /// An object, or JSON null for a notification without data.
    Json::Value additionalData;
};

class PushService {
public:
    using Opened = std::function<void(const OpenedNotification&)>;

    virtual ~PushService() = default;

    /// `onOpened` takes the place of the handler of any earlier start.
    virtual void Start(const QString& applicationId, Opened onOpened) = 0;
    /// Shows what arrives while the application is in front as an ordinary system notification.
    virtual void ShowWhileInFront() = 0;
    virtual void SetExternalUserId(const QString& userId) = 0;
    virtual void SendTag(const QString& key, const QString& value) = 0;
};

struct LocalNotification {
    QString title, text;
    int delaySeconds = 0;
    QString smallIcon, largeIcon, customData;

    bool operator==(const LocalNotification&) const = default;
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    /// Also forgets which notification the application was opened from.
    virtual void Initialize(bool cancelPending) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    /// The custom data of the notification that brought the application to the front; blank when none did.
    virtual QString OpenedFrom() const = 0;
};

class DeepLinkReceiver {
public:
    using Activated = std::function<void(const QString& address)>;

    virtual ~DeepLinkReceiver() = default;

    /// Makes `onActivated` the only handler of `owner`. The link that started the application waits for this.
    virtual void Subscribe(const QObject* owner, Activated onActivated) = 0;
};

} // namespace Services
