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
