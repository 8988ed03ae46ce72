/*
 * Carries one request through Qt's network classes and turns the outcome into an HttpResult. Start
 * sends it, and OnReplyFinished either passes a redirect to Follow, which adjusts the request and
 * calls Start again, or hands the result to Finish. Time-outs and refused addresses arrive there
 * through Fail. Finish is thus the single way to the completion, and the exchange drops its reply
 * before every new start and at its end.
 */
#include "platform/device/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>

namespace Device {
namespace {

constexpr int MAX_REDIRECTS = 10;

/// Qt silently sends a request again when the connection drops, which would repeat a claim or a purchase.
/// It cannot do that with a body that refuses to be rewound.
class OneShotBody : public QIODevice {
public:
    // Unbuffered, so that each read reaches readData with pos() as the true offset into the
    // content.
    explicit OneShotBody(QByteArray content) : content(std::move(content)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return content.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Never reads past the end: at position 8 of 10 bytes, a request for 16 gets 2.
        const qint64 count = std::min(maxSize, size() - pos());
        std::memcpy(data, content.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray content;
};

bool IsSameOrigin(const QUrl& a, const QUrl& b)
{
    // A port left out equals the scheme's default, so https with no port and https with port 443
    // are one origin.
    const int defaultPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

/// Qt also reports every 4xx and 5xx status as an error; those are complete responses.
bool IsTransferFailure(QNetworkReply::NetworkError error)
{
    // Qt numbers its connection and proxy errors below ContentAccessDenied. A proxy's demand for a
    // login is left out because it comes as a complete 407 response.
    const bool isConnectionError =
        error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    return (isConnectionError && error != QNetworkReply::ProxyAuthenticationRequiredError) ||
           error == QNetworkReply::ProtocolFailure;
}

HttpResult ResultOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    HttpResult result;
    // Status 0 means that no response arrived, so only a failure is returned. With a status, a
    // broken transfer keeps what arrived beside its failure.
    if (status == 0 || IsTransferFailure(reply.error())) {
        const bool isTimeout = reply.error() == QNetworkReply::TimeoutError;
        result.failure = isTimeout ? "Connection timeout" : reply.errorString();
    }
    if (status == 0) return result;

    result.response = {.status = status, .body = reply.isOpen() ? reply.readAll() : QByteArray()};
    // Qt can take a connection that closes before the end of the body for the end of the reply. What it
    // unpacks has another length than the one announced.
    const QByteArray announced = reply.rawHeader("Content-Length");
    // With 1000 bytes announced and 600 received, the result holds both the 600 bytes and a
    // failure.
    if (result.failure.isEmpty() && !announced.isEmpty() && !reply.hasRawHeader("Content-Encoding") &&
        result.response->body.size() < announced.toLongLong())
        result.failure = "The reply ended before its body was whole";
    // A list in one header becomes separate entries: "no-cache, no-store" gives two.
    for (const auto& [name, values] : reply.rawHeaderPairs())
        for (const QByteArray& value : values.split(','))
            result.response->headers[name.toLower()].append(value.trimmed());
    return result;
}

} // namespace

HttpExchange::HttpExchange(QObject* parent, QNetworkAccessManager* manager, HttpRequest request,
                           HttpCompletion completion)
    : QObject(parent), manager(manager), request(std::move(request)), completion(std::move(completion))
{
    // `this->` matters: the parameter of the same name has already been moved from.
    deadline = Engine::Clock::Schedule(this->request.timeout, [this] { Fail("Request timeout"); });
    Start(QUrl(this->request.url));
}

HttpExchange::~HttpExchange()
{
    DropReply();
}

void HttpExchange::Start(const QUrl& address)
{
    url = address;
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        // Start also runs inside the constructor, so the failure is queued to keep the completion
        // from running before the caller has returned.
        QMetaObject::invokeMethod(
            this, [this] { Fail("Not an http or https address"); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        // A header value has to stay on one line, so line breaks in it become spaces.
        QByteArray line = value.toUtf8();
        message.setRawHeader(name.toUtf8(), line.replace('\r', ' ').replace('\n', ' '));
    }

    if (request.method == "GET" && request.body.isEmpty()) {
        reply = manager->get(message);
    } else {
        // Asks Qt to read from the OneShotBody itself and not from a buffered copy, which could be
        // rewound; the length is therefore stated up front.
        message.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        message.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        auto* body = new OneShotBody(request.body);
        reply = manager->sendCustomRequest(message, request.method, body);
        // Qt does not take ownership of the body, which must live as long as the reply that reads
        // it.
        body->setParent(reply);
    }

    connectDeadline = Engine::Clock::Schedule(request.connectTimeout, [this] { Fail("Connection timeout"); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { connectDeadline = {}; });
    // A slow transfer is not a dead one: the time-out starts again with every piece.
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        deadline = Engine::Clock::Schedule(request.timeout, [this] { Fail("Request timeout"); });
    });
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::OnReplyFinished);
}

void HttpExchange::OnReplyFinished()
{
    const HttpResult result = ResultOf(*reply);
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // The target may be relative, so it is resolved against the address just requested.
    if (result.response && !target.isEmpty())
        Follow(url.resolved(target), result.response->status);
    else
        Finish(result);
}

void HttpExchange::Follow(const QUrl& target, int status)
{
    // The tenth redirect is still followed; the eleventh fails.
    if (++redirects > MAX_REDIRECTS) return Fail("Too many redirects");
    if (url.scheme() == "https" && target.scheme() != "https") return Fail("Insecure redirect");

    if (!IsSameOrigin(url, target)) {
        // Credentials meant for one origin must not reach another. The header is removed from the
        // stored request, so it stays away even if a later redirect leads back.
        request.headers.removeIf([](const HttpHeaders::iterator& header) {
            return header.key().compare("Authorization", Qt::CaseInsensitive) == 0;
        });
    }
    // After a 303 any method becomes GET, after 301 or 302 only POST does; other redirects, such
    // as 307, repeat the method and body.
    if (status == 303 || (request.method == "POST" && (status == 301 || status == 302))) {
        request.method = "GET";
        request.body.clear();
    }
    DropReply();
    Start(target);
}

void HttpExchange::Fail(const QString& failure)
{
    Finish({.failure = failure});
}

void HttpExchange::Finish(const HttpResult& result)
{
    DropReply();
    connectDeadline = {};
    deadline = {};
    deleteLater();
    // The completion is taken out first, so a second call delivers nothing. Delivery comes last
    // because it may destroy this exchange, and no member is touched after it.
    if (const HttpCompletion deliver = std::exchange(completion, nullptr)) deliver(result);
}

void HttpExchange::DropReply()
{
    if (!reply) return;
    // abort() makes the reply emit finished, which would lead back into OnReplyFinished if it were
    // still connected.
    reply->disconnect(this);
    reply->abort();
    // Deleted later, because this can run inside one of the reply's own signals.
    std::exchange(reply, nullptr)->deleteLater();
}

} // namespace Device
