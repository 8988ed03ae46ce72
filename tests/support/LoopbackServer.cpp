/*
 * Answers HTTP requests on loopback with scripted replies. For each request, State::Answer has
 * TakeReply record it, choose its reply and wait while that is held, and then sends the reply
 * either normally or as deliberately broken raw bytes. The server's threads and the test's calls
 * share State under one mutex. A held request is an entry in a list, and taking the entry out is
 * what lets its thread go on.
 */
#include "tests/support/LoopbackServer.h"

#include "devserver/HttpListener.h"

#include <QBuffer>
#include <QImage>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>

namespace Quillory::Testing {
namespace {

// A client hanging up does not signal the condition variable, so a waiting thread has to look for
// it at this interval.
constexpr auto HANG_UP_CHECK = std::chrono::milliseconds(1);

// Writes out the bytes of a faulty reply. NoContentType differs from a proper reply by the missing
// header; CutShort keeps the header but announces one byte more than it sends, so a body of "{}"
// is declared as 3 bytes and ends after 2.
QByteArray RawReply(const Reply& reply)
{
    if (reply.fault == Fault::DropConnection) return {};
    const bool isCutShort = reply.fault == Fault::CutShort;
    return "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nConnection: close\r\n" +
           (isCutShort ? "Content-Type: " + reply.contentType + "\r\n" : "") +
           "Content-Length: " + QByteArray::number(reply.body.size() + isCutShort) + "\r\n\r\n" + reply.body;
}

QString PathOf(const RecordedRequest& request)
{
    return request.target.section('?', 0, 0);
}

} // namespace

struct LoopbackServer::State {
    DevServer::HttpListener listener{0};

    std::mutex mutex;
    std::condition_variable released;
    QMap<QString, Reply> standing;
    QMap<QString, std::deque<Reply>> single;
    std::function<Reply(const RecordedRequest&)> otherwise;
    std::vector<RecordedRequest> requests;
    // Oldest first. Each entry is the address of the waiting call's own path, so two requests for
    // the same path remain separate entries.
    std::list<const QString*> held;
    int hangUps = 0;
    bool isStopping = false;

    Reply TakeReply(const httplib::Request& request)
    {
        RecordedRequest record{request.method.c_str(),
                               QString::fromStdString(request.target).mid(1),
                               {},
                               QString::fromStdString(request.body)};
        for (const auto& [name, value] : request.headers)
            record.headers[QString(name.c_str()).toLower()] = value.c_str();
        const QString path = PathOf(record);

        std::unique_lock lock(mutex);
        requests.push_back(record);
        // A queued single reply wins, then the standing one, then the callback. With none of them,
        // value() gives a default Reply.
        Reply reply = standing.value(path);
        if (auto& queue = single[path]; !queue.empty()) {
            reply = queue.front();
            queue.pop_front();
        } else if (const auto answer = otherwise; answer && !standing.contains(path)) {
            // The callback runs without the lock, so it may itself call On() or Release(), which
            // take the same mutex. It is a copy, so Otherwise() can replace the original
            // meanwhile.
            lock.unlock();
            reply = answer(record);
            lock.lock();
        }
        if (reply.fault == Fault::Hold) {
            held.push_back(&path);
            // A client that gives up is waiting no more, so its request no longer counts as held.
            while (!released.wait_for(lock, HANG_UP_CHECK,
                                      [&] { return isStopping || std::ranges::count(held, &path) == 0; })) {
                // Reached when the interval passes with the entry still listed; a connected client
                // simply goes on waiting.
                if (!DevServer::HttpListener::IsCurrentConnectionClosed()) continue;
                held.remove(&path);
                ++hangUps;
                return {.fault = Fault::DropConnection};
            }
        }
        // A released reply still carries Fault::Hold, which is why Answer sends that fault like
        // None.
        return reply;
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const Reply reply = TakeReply(request);
        if (reply.fault != Fault::None && reply.fault != Fault::Hold)
            return listener.DropCurrentConnection(RawReply(reply).toStdString());
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers.asKeyValueRange())
            response.set_header(name.toStdString(), value.toStdString());
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    }
};

Reply Reply::Picture(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer file;
    // The writer opens the buffer itself, as it is not open yet.
    image.save(&file, "PNG");
    return {.body = file.data(), .contentType = "image/png"};
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->listener.Start(answer, [](httplib::Response&) {});
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the mutex, so that no thread can check the flag, miss the change and then
        // sleep through the notification. Held requests are let go before the listener is stopped.
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    state->released.notify_all();
    state->listener.Stop();
}

QString LoopbackServer::Url(const QString& path) const
{
    return QString("http://127.0.0.1:%1/").arg(state->listener.Port()) + path;
}

void LoopbackServer::On(const QString& path, Reply reply)
{
    const std::lock_guard lock(state->mutex);
    state->standing[path] = std::move(reply);
}

void LoopbackServer::Once(const QString& path, Reply reply)
{
    const std::lock_guard lock(state->mutex);
    state->single[path].push_back(std::move(reply));
}

void LoopbackServer::Otherwise(std::function<Reply(const RecordedRequest&)> answer)
{
    const std::lock_guard lock(state->mutex);
    state->otherwise = std::move(answer);
}

QString LoopbackServer::ServePicture(const QString& path, QSize size, QColor color)
{
    On(path, Reply::Picture(size, color));
    return Url(path);
}

void LoopbackServer::Release(const QString& path)
{
    const std::lock_guard lock(state->mutex);
    // Compares the text of the paths, so one call releases every request held for that path.
    state->held.remove_if([&](const QString* waiting) { return path.isEmpty() || *waiting == path; });
    state->released.notify_all();
}

void LoopbackServer::ReleaseNewest()
{
    const std::lock_guard lock(state->mutex);
    // Requests join at the back, so the last entry is the newest. With none held, nothing happens.
    if (!state->held.empty()) state->held.pop_back();
    state->released.notify_all();
}

int LoopbackServer::HeldCount() const
{
    const std::lock_guard lock(state->mutex);
    return int(state->held.size());
}

int LoopbackServer::HangUpCount() const
{
    const std::lock_guard lock(state->mutex);
    return state->hangUps;
}

std::vector<RecordedRequest> LoopbackServer::Requests(const QString& path) const
{
    const std::lock_guard lock(state->mutex);
    // Copied under the lock, so the caller can go through the result while more requests arrive.
    // The query is ignored in the comparison: "a?x=1" is found under "a".
    std::vector<RecordedRequest> found = state->requests;
    if (!path.isEmpty()) std::erase_if(found, [&](const auto& request) { return PathOf(request) != path; });
    return found;
}

void LoopbackServer::ForgetRequests()
{
    const std::lock_guard lock(state->mutex);
    state->requests.clear();
}

} // namespace Quillory::Testing
