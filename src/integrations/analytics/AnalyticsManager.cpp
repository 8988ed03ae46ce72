/*
 * Init starts three services in turn: attribution, game analytics and then the analytics service,
 * whose answer arrives in OnDependenciesChecked. Until that answer is good, TrackFirebaseEvent
 * lets events go, while the other Track methods forward theirs at once. Deep links, the deferred
 * ones from attribution included, go through DeferredDeeplinkCallback into the fields inherited
 * from DeepLinkTarget.
 */
#include "integrations/analytics/AnalyticsManager.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "platform/device/Log.h"
#include "platform/engine/Owned.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::Analytics {

using Services::Suite;

void AnalyticsManager::Init()
{
    StartAttribution();
    Suite::Instance()->gameAnalytics->Start();
    Suite::Instance()->analytics->CheckDependencies(
        Engine::Owned(this, std::bind_front(&AnalyticsManager::OnDependenciesChecked, this)));
}

void AnalyticsManager::StartAttribution()
{
    using enum Services::AttributionConfig::Environment;
    using enum Services::AttributionConfig::LogLevel;
    // One switch picks both settings: development mode uses Sandbox with Verbose logging, anything
    // else Production with Suppressed.
    const bool isDevMode = Api::Config::IS_DEV_MODE();
    Suite::Instance()->attribution->Start(
        {.appToken = Api::Config::GetString("adjust_appKey"),
         .environment = isDevMode ? Sandbox : Production,
         .allowSuppressedLog = true,
         .logLevel = isDevMode ? Verbose : Suppressed,
         .opensDeferredLinks = true,
         .onDeferredLink =
             Engine::Owned(this, std::bind_front(&AnalyticsManager::DeferredDeeplinkCallback, this))});
}

void AnalyticsManager::OnDependenciesChecked(const Services::DependencyStatus& status)
{
    if (status.isAvailable)
        isFirebaseInit = true;
    else
        Log::Error("Could not resolve all Firebase dependencies: " + status.name);
}

std::optional<QString> AnalyticsManager::GetAdjustID() const
{
    return Suite::Instance()->attribution->DeviceId();
}

void AnalyticsManager::TrackAdjustEvent(const QString& eventToken, const QString& key1, const QString& val1,
                                        const QString& key2, const QString& val2)
{
    Services::AttributionService::Parameters parameters;
    // The pairs are tested one by one, so the second is sent even when the first has an empty key.
    if (!key1.isEmpty()) parameters.append({key1, val1});
    if (!key2.isEmpty()) parameters.append({key2, val2});
    Suite::Instance()->attribution->TrackEvent(eventToken, parameters);
}

void AnalyticsManager::TrackGAEvent(const QString& eventName, double eventValue)
{
    // The test is for exactly 0: 0.5 is sent as 0.5, and 0 goes out as an event without a value.
    Suite::Instance()->gameAnalytics->TrackDesignEvent(
        eventName, eventValue == 0 ? std::nullopt : std::optional(eventValue));
}

void AnalyticsManager::TrackGAAds(Services::AdAction adStatus, Services::AdKind adType)
{
    Suite::Instance()->gameAnalytics->TrackAdEvent(adStatus, adType, "", "");
}

void AnalyticsManager::TrackFirebaseEvent(const QString& eventName)
{
    // The flag is raised only by OnDependenciesChecked, and an event that comes before is not kept
    // for later.
    if (isFirebaseInit) Suite::Instance()->analytics->LogEvent(eventName);
}

void AnalyticsManager::DeferredDeeplinkCallback(const QString& deeplinkURL)
{
    if (!Read(deeplinkURL)) return;
    Log::Info(QString("Adjust Deeplink ID = %1").arg(id));
    if (MustWaitForHome()) ActionEvents::OnGameLoadedCompletely.AddOnce(this, [this] { ProcessDeeplink(); });
}

} // namespace Quillory::ThirdParty::Analytics
