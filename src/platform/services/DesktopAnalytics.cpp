/*
 * Turns attribution and analytics events into log lines, which Write drops unless isStandIn is
 * set. Start and CheckDependencies answer their callers instead, through ReportLater.
 */
#include "platform/services/DesktopAnalytics.h"

#include "platform/device/Log.h"
#include "platform/services/Suite.h"

namespace Services {

void DesktopAnalytics::Start(AttributionConfig config)
{
    // Without a handler the link is kept, so a later Start that brings one can still deliver it.
    // Once delivered, the member is empty and further starts report nothing.
    if (deferredLink.isEmpty() || !config.onDeferredLink) return;
    ReportLater([open = config.onDeferredLink, address = std::exchange(deferredLink, {})] { open(address); });
}

void DesktopAnalytics::TrackEvent(const QString& token, const Parameters& callbackParameters)
{
    QString event = "attribution event " + token;
    // Token "abc" with the pair ("k", "v") gives "attribution event abc k=v".
    for (const auto& [key, value] : callbackParameters) event += ' ' + key + '=' + value;
    Write(event);
}

void DesktopAnalytics::TrackDesignEvent(const QString& name, std::optional<double> value)
{
    Write("design event " + name + (value ? " = " + QString::number(*value) : ""));
}

void DesktopAnalytics::TrackAdEvent(AdAction action, AdKind kind, const QString&, const QString&)
{
    // Shown with Banner is written as "action 1, kind 5".
    Write(QString("advert event, action %1, kind %2").arg(int(action)).arg(int(kind)));
}

void DesktopAnalytics::CheckDependencies(std::function<void(const DependencyStatus&)> done)
{
    const DependencyStatus status{isStandIn, isStandIn ? "Available" : "NotOnThisDevice"};
    ReportLater([done, status] { done(status); });
}

void DesktopAnalytics::LogEvent(const QString& name)
{
    Write("analytics event " + name);
}

void DesktopAnalytics::Write(const QString& event) const
{
    if (isStandIn) Log::Info("Stand-in: " + event);
}

} // namespace Services
