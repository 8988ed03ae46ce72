/*
 * Starts HTTP exchanges and counts them until they complete. Send goes out at once, while Download
 * joins a queue that StartQueuedDownloads empties into the lanes as places come free. Both wrap
 * their completion in Tracked, so a download still in the queue already counts as pending.
 */
#include "platform/device/Http.h"

#include "platform/device/HttpExchange.h"
#include "platform/engine/Failure.h"
#include "platform/engine/Owned.h"

#include <QNetworkAccessManager>

namespace Device {
namespace {

constexpr int CONNECTIONS_PER_LANE = 6;
// Sixteen lanes of six carry 96 downloads at once; the 97th waits in the queue.
constexpr size_t LANES = 16;

} // namespace

Http::Http() : Service("_Http"), calls(new QNetworkAccessManager(this)), lanes(LANES) {}

Http::~Http()
{
    // Before their managers, so that no aborted reply reports to a service that is half gone.
    qDeleteAll(findChildren<HttpExchange*>(Qt::FindDirectChildrenOnly));
}

void Http::Send(QObject* owner, HttpRequest request, HttpCompletion completion)
{
    new HttpExchange(this, calls, std::move(request), Tracked(owner, std::move(completion)));
}

void Http::Download(QObject* owner, const QString& url, HttpCompletion completion)
{
    queue.push_back({url, Tracked(owner, std::move(completion))});
    StartQueuedDownloads();
}

HttpCompletion Http::Tracked(QObject* owner, HttpCompletion completion)
{
    ++pending;
    return [this, deliver = Engine::Owned(owner, std::move(completion))](const HttpResult& result) {
        // Counted before delivery, so that Pending no longer includes this request while its
        // completion runs.
        --pending;
        ++completed;
        Engine::Guarded([&] { deliver(result); });
    };
}

void Http::StartQueuedDownloads()
{
    for (Lane& lane : lanes) {
        while (!queue.empty() && lane.load < CONNECTIONS_PER_LANE) {
            QueuedDownload next = std::move(queue.front());
            queue.pop_front();
            if (!lane.manager) lane.manager = new QNetworkAccessManager(this);
            ++lane.load;
            // The completion holds a reference to the lane, so `lanes` must not be resized after
            // construction.
            new HttpExchange(
                this, lane.manager, {.url = next.url},
                [this, &lane, completion = std::move(next.completion)](const HttpResult& result) {
                    // The place is freed and refilled first, so downloads already waiting go ahead
                    // of any that the completion asks for.
                    --lane.load;
                    StartQueuedDownloads();
                    completion(result);
                });
        }
    }
}

} // namespace Device
