#pragma once

#include "platform/device/HttpMessage.h"
#include "platform/engine/Service.h"

#include <deque>
#include <vector>

class QNetworkAccessManager;

namespace Device {

/// HTTP and HTTPS, with certificates verified; any other kind of address is a failure. Completions come
/// later, on the main thread, unless their owner has gone.
class Http : public Engine::Service<Http> {
public:
    Http();
    ~Http() override;

    /// Sends a call at once, on connections that no download uses.
    void Send(QObject* owner, HttpRequest request, HttpCompletion completion);

    /// Fetches a file alongside many others.
    void Download(QObject* owner, const QString& url, HttpCompletion completion);

    /// How many requests have not completed yet.
    int Pending() const { return pending; }
    /// How many have, since the start.
    int Completed() const { return completed; }

private:
    /// Qt opens at most six connections to a host for each manager, so downloads are spread over several.
    struct Lane {
        QNetworkAccessManager* manager = nullptr;
        int load = 0;
    };
    struct QueuedDownload {
        QString url;
        HttpCompletion completion;
    };

    HttpCompletion Tracked(QObject* owner, HttpCompletion completion);
    void StartQueuedDownloads();

    QNetworkAccessManager* calls;
    std::vector<Lane> lanes;
    std::deque<QueuedDownload> queue;
    int pending = 0;
    int completed = 0;
};

} // namespace Device
