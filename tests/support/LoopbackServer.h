#pragma once

#include "platform/device/Json.h"

#include <QColor>
#include <QMap>
#include <QSize>

#include <functional>
#include <memory>

namespace Quillory::Testing {

/// How a reply goes wrong.
enum class Fault {
    None,
    DropConnection, ///< the connection closes without a reply
    NoContentType,
    CutShort, ///< the connection closes before the whole body has been sent
    Hold,     ///< the reply waits for Release(), or until the client hangs up
};

struct Reply {
    int status = 200;
    QByteArray body = "{}";
    QByteArray contentType = "application/json";
    QMap<QByteArray, QByteArray> headers;
    Fault fault = Fault::None;

    static Reply Ok(const QString& body) { return {.body = body.toUtf8()}; }
    static Reply Held(const QString& body = "{}") { return {.body = body.toUtf8(), .fault = Fault::Hold}; }
    static Reply Picture(QSize size = {16, 16}, QColor color = Qt::red);
};

struct RecordedRequest {
    QString method;
    QString target;                 ///< path and query as they were sent, without the leading slash
    QMap<QString, QString> headers; ///< by lower-case name
    QString body;

    Json::Value JsonBody() const { return Json::Parse(body); }
};

/// A real HTTP server on loopback that records what it is sent. Paths are given without the leading slash
/// and the query. A path that was given no reply answers 200 with "{}".
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    QString Url(const QString& path = {}) const;

    /// Answers every request for `path` this way from now on.
    void On(const QString& path, Reply reply);
    /// Answers one request this way. Such replies are used first, in the order they were given.
    void Once(const QString& path, Reply reply);
    /// Answers every path that was given no reply. It is called on the server's threads.
    void Otherwise(std::function<Reply(const RecordedRequest&)> answer);
    /// Serves a picture and gives its address.
    QString ServePicture(const QString& path, QSize size = {16, 16}, QColor color = Qt::red);

    /// Lets the held replies for `path`, or all of them, go out.
    void Release(const QString& path = {});
    /// Lets the reply go that has been held for the shortest time, so that it overtakes the others.
    void ReleaseNewest();
    int HeldCount() const;
    /// How many held replies were never sent, since their clients had hung up.
    int HangUpCount() const;

    /// The requests for `path`, or all of them, oldest first.
    std::vector<RecordedRequest> Requests(const QString& path = {}) const;
    int Count(const QString& path = {}) const { return int(Requests(path).size()); }
    void ForgetRequests();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Quillory::Testing
