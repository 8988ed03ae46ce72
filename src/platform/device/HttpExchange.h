#pragma once

#include "platform/device/HttpMessage.h"
#include "platform/engine/Clock.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace Device {

/// One request from its start, through its redirects, to its completion; then it deletes itself.
class HttpExchange : public QObject {
    Q_OBJECT

public:
    HttpExchange(QObject* parent, QNetworkAccessManager* manager, HttpRequest request,
                 HttpCompletion completion);
    ~HttpExchange() override;

    /// Whether a GET is still on its way out. Qt does not tell of another kind that it has gone out before
    /// its reply comes.
    bool IsGetGoingOut() const
    {
        return request.method == "GET" && request.body.isEmpty() && connectDeadline.IsPending();
    }

private:
    void Start(const QUrl& address);
    void OnReplyFinished();
    void Follow(const QUrl& target, int status);
    void Fail(const QString& failure);
    void Finish(const HttpResult& result);
    void DropReply();

    QNetworkAccessManager* manager;
    HttpRequest request;
    HttpCompletion completion;
    QNetworkReply* reply = nullptr;
    QUrl url;
    int redirects = 0;
    Engine::Clock::Timer connectDeadline;
    Engine::Clock::Timer deadline;
};

} // namespace Device
