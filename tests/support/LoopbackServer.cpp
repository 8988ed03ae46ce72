#include "tests/support/LoopbackServer.h"

#include <QBuffer>
#include <QImage>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Quillory::Testing {
namespace {

/// A held reply must not keep any other connection waiting.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override { threads.emplace_back(std::move(serve)); }
    void shutdown() override { threads.clear(); }

private:
    std::vector<std::jthread> threads;
};

/// Writes `bytes` as they are and hangs up. The library does not tell a handler its socket, so that is
/// found by the port of its peer.
void SendRawAndClose(int peerPort, const QByteArray& bytes)
{
    constexpr int MAX_DESCRIPTOR = 4096;
    for (int socket = 0; socket < MAX_DESCRIPTOR; ++socket) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        if (peer.sin_family != AF_INET || ntohs(peer.sin_port) != peerPort) continue;
        send(socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        shutdown(socket, SHUT_RDWR);
        return;
    }
}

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

struct LoopbackServer::State : httplib::Server {
    int port = 0;
    std::jthread listener;

    std::mutex mutex;
    std::condition_variable released;
    QMap<QString, Reply> standing;
    QMap<QString, std::deque<Reply>> single;
    std::vector<RecordedRequest> requests;
    std::list<const QString*> held;
    bool isStopping = false;

    void Listen()
    {
        constexpr int BACKLOG = 512;
        port = bind_to_any_port("127.0.0.1");
        ::listen(svr_sock_, BACKLOG);
        listener = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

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
        Reply reply = standing.value(path);
        if (auto& queue = single[path]; !queue.empty()) {
            reply = queue.front();
            queue.pop_front();
        }
        if (reply.fault == Fault::Hold) {
            held.push_back(&path);
            released.wait(lock, [&] { return isStopping || std::ranges::count(held, &path) == 0; });
        }
        return reply;
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const Reply reply = TakeReply(request);
        if (reply.fault != Fault::None && reply.fault != Fault::Hold)
            return SendRawAndClose(request.remote_port, RawReply(reply));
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
    image.save(&file, "PNG");
    return {.body = file.data(), .contentType = "image/png"};
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    state->new_task_queue = [] { return new ThreadPerConnection; };
    state->set_tcp_nodelay(true);
    // A connection for each request: none is left idle for stop() to wait on.
    state->set_keep_alive_max_count(1);
    state->Listen();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    state->released.notify_all();
    state->stop();
    state->listener.join();
}

QString LoopbackServer::Url(const QString& path) const
{
    return QString("http://127.0.0.1:%1/").arg(state->port) + path;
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

QString LoopbackServer::ServePicture(const QString& path, QSize size, QColor color)
{
    On(path, Reply::Picture(size, color));
    return Url(path);
}

void LoopbackServer::Release(const QString& path)
{
    const std::lock_guard lock(state->mutex);
    state->held.remove_if([&](const QString* waiting) { return path.isEmpty() || *waiting == path; });
    state->released.notify_all();
}

int LoopbackServer::HeldCount() const
{
    const std::lock_guard lock(state->mutex);
    return int(state->held.size());
}

std::vector<RecordedRequest> LoopbackServer::Requests(const QString& path) const
{
    const std::lock_guard lock(state->mutex);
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
