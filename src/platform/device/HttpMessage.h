#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace Device {

using HttpHeaders = QMap<QString, QString>;

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
    double connectTimeout = 20; ///< seconds until the request must have gone out
    double timeout = 120;       ///< seconds until the reply must be complete
};

struct HttpResponse {
    int status = 0;
    QMap<QString, QStringList> headers; ///< by lower-case name
    QByteArray body;
};

/// How a request ended. An error status is a response like any other; a transfer that broke off half-way
/// has both a response and a failure.
struct HttpResult {
    std::optional<HttpResponse> response;
    QString failure; ///< empty when the transfer was complete; contains "timeout" after a time-out
};

using HttpCompletion = std::function<void(const HttpResult&)>;

} // namespace Device
