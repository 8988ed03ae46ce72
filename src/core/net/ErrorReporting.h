#pragma once

#include "core/net/CSRequestHelper.h"
#include "platform/device/JsonRecord.h"

/// Plain-text reports to the server: sent once, never retried, and never with a credential in them.
namespace Quillory::Helpers::ErrorReporting {

struct ErrorReport {
    QString message;
    JSON_RECORD(message)
};

/// Sends `msg`, followed by lines on the device and the user.
void Send(const QString& msg);
void Send(const CSRequestHelper& currentRequest, const Device::HttpResult& result, QString errorType);
void Send(const CSRequestHelper& currentRequest, int nStatusCode, const QString& errorType,
          const std::optional<QString>& stringData);

void SendAssetCacheError(const QString& errorType, const std::optional<QString>& exceptionMessage);
void SendSoftErrorInfo(const QString& error, const QString& message);
QString BuildSoftError_ExceptionInfo(const std::exception& e);

/// Advert failures are too common to report: they only go to the log.
void SendMediationException(const QString& failureMessage, const QString& adType);

/// With under 10 MB left, asks the player whether to quit. Returns at once.
void CheckDiskIfLow();

} // namespace Quillory::Helpers::ErrorReporting
