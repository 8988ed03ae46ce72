/*
 * Builds plain-text reports and posts them to the reporting endpoint. The overloads for a request
 * narrow down step by step: the one taking an HttpResult picks out status and body, the next lays
 * them out as lines and blanks credentials, and the one taking a single text adds device and user
 * lines and sends. Asset cache and soft errors join at that last step, while mediation failures
 * stop at the log. The low-disk question sends nothing.
 */
#include "core/net/ErrorReporting.h"

#include "core/GameManager.h"
#include "core/Shell.h"
#include "core/net/RestApi.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/engine/Scene.h"

namespace Quillory::Helpers::ErrorReporting {
namespace {

using namespace Device;

const QString NEW_LINE = "\n";

// The whole address is compared, so a request is recognised when its Uri equals what the RestApi
// function returns.
bool HasCredentialInBody(const QString& uri)
{
    return uri == RestApi::PutAPI_AssignEmail() || uri == RestApi::PutAPI_LoginApple();
}

// Covers the two credential endpoints as well, so their request body and their reply are both left
// out of a report.
bool HasTokenInReply(const QString& uri)
{
    return uri == RestApi::PostAPI_Auth() || uri == RestApi::PutAPI_AssignFB() || HasCredentialInBody(uri);
}

// The last line gets a line break too: {"a", "b"} becomes "a\nb\n". An empty last entry therefore
// leaves a blank line before whatever is appended.
QString Lines(const QStringList& lines)
{
    return lines.join(NEW_LINE) + NEW_LINE;
}

} // namespace

void Send(const QString& msg)
{
    // A report can be made before the game manager exists; it then goes out without user lines and
    // without authorization.
    const GameData* data = GameManager::Instance() ? &GameManager::GetGameData() : nullptr;
    const QString version = DeviceInfo::ApplicationVersion();
    QString text = Lines({msg, "", "App Version: " + version, "Device: " + DeviceInfo::Model(),
                          "OS Version: " + DeviceInfo::OperatingSystem(), ""}) +
                   "buildVersion: " + version;
    // The first empty entry ends the buildVersion line, and the second leaves a blank line.
    if (data && data->User)
        text +=
            Lines({"", "", "User ID: " + QString::number(data->User->UserID), "UDID: " + data->User->UDID});

    // Redaction comes before serializing, so the log line and the request carry the same redacted
    // text.
    const QString json = Json::Serialize(ErrorReport{Log::Redact(text)});
    Log::Info("Error Message posting to server = " + json);

    HttpRequest request{.url = RestApi::PostAPI_ReportError(),
                        .method = "POST",
                        .headers = {{"Content-Type", "application/json; charset=UTF-8"}},
                        .body = json.toUtf8()};
    // The token goes into a header after the body has been logged, so that log line does not
    // contain it.
    if (data && data->IsUserLoggedIn()) request.headers["Authorization"] = "Bearer " + *data->User->AuthToken;
    Http::Instance()->Send(nullptr, std::move(request), {});
}

void Send(const CSRequestHelper& currentRequest, const HttpResult& result, QString errorType)
{
    // The failure text is added even when there is a response; without one, the status is reported
    // as 0.
    if (!result.failure.isEmpty()) errorType += NEW_LINE + "HTTPRequest.Exception: " + result.failure;
    if (result.response)
        Send(currentRequest, result.response->status, errorType, result.response->body);
    else
        Send(currentRequest, 0, errorType, std::nullopt);
}

void Send(const CSRequestHelper& currentRequest, int nStatusCode, const QString& errorType,
          const std::optional<QString>& stringData)
{
    const QString& uri = currentRequest.Uri;
    // A missing reply is reported as "null", whereas one withheld for its token leaves an empty
    // line, so the two can be told apart.
    Send(Lines({
        "URL: " + uri,
        "BODY: " + (HasCredentialInBody(uri) ? QString() : currentRequest.BodyString),
        "METHOD: " + currentRequest.Method,
        "Status Code: " + QString::number(nStatusCode),
        "Error Type: " + errorType,
        "Data: ",
        stringData && HasTokenInReply(uri) ? QString() : stringData.value_or("null"),
    }));
}

void SendAssetCacheError(const QString& errorType, const std::optional<QString>& exceptionMessage)
{
    Send(Lines({"Resulting Exception: ", exceptionMessage.value_or("null"), "Error Type: " + errorType}));
}

void SendSoftErrorInfo(const QString& error, const QString& message)
{
    Send("Try/Catch error: " + error + NEW_LINE + message);
}

QString BuildSoftError_ExceptionInfo(const std::exception& e)
{
    return Lines({QString("Exception: ") + e.what(), "Stacktrace: " + Log::StackTrace()});
}

void SendMediationException(const QString& failureMessage, const QString& adType)
{
    Log::Warning(
        Lines({"***Mediation Exception***", "Failure Reason: " + failureMessage, "Ad Type: " + adType}));
}

void CheckDiskIfLow()
{
    constexpr qint64 LOW_MEGABYTES = 9;
    const std::optional<qint64> megabytes = DeviceInfo::FreeMegabytes();
    // Exactly 9 MB still asks and 10 MB does not. When the free space is unknown, the player is
    // not bothered.
    if (!megabytes || *megabytes > LOW_MEGABYTES) return;

    Shell* shell = Shell::Instance();
    shell->AskYesNo(shell->Localize("DISK_SPACE_ALERT_TITLE"), shell->Localize("DISK_SPACE_ALERT_TEXT"),
                    [](bool yes) {
                        if (yes) Engine::Scene::Instance()->Quit();
                    });
}

} // namespace Quillory::Helpers::ErrorReporting
