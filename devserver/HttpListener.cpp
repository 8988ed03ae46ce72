#include "devserver/HttpListener.h"

#include <future>
#include <list>
#include <poll.h>

namespace DevServer {
namespace {

using namespace std::chrono_literals;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int BACKLOG = 1024;
constexpr int IDLE_SECONDS = 120;
constexpr size_t MAX_BODY_BYTES = 1 << 20;

thread_local socket_t currentConnection = INVALID_SOCKET;

/// A kept-alive connection holds its thread even when idle, so a fixed pool could be starved.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        running.remove_if([](const auto& task) { return task.wait_for(0s) == std::future_status::ready; });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

void Normalise(httplib::Request& request)
{
    // Without a length the library would wait for a body until the connection ends.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        request.set_header("Content-Length", "0");
    // On loopback, compressing takes far longer than sending.
    request.headers.erase("Accept-Encoding");
}

} // namespace

HttpListener::HttpListener(int wantedPort)
{
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_payload_max_length(MAX_BODY_BYTES);
    set_keep_alive_timeout(IDLE_SECONDS);
    // The library's default, SO_REUSEPORT, would let two servers share a port unnoticed.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (wantedPort == 0)
        port = bind_to_any_port(LOOPBACK);
    else if (bind_to_port(LOOPBACK, wantedPort))
        port = wantedPort;
    if (port <= 0)
        throw std::runtime_error("Port " + std::to_string(wantedPort) + " is already in use or not allowed");
    // The library was compiled with a backlog of five; listening again widens it.
    ::listen(svr_sock_, BACKLOG);
}

HttpListener::~HttpListener()
{
    Stop();
    // Still open only when the server never started.
    if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
}

void HttpListener::Start(const Handler& handler, std::function<void(httplib::Response&)> describeError)
{
    Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    set_error_handler(Handler([describeError](const auto&, auto& response) {
        if (response.body.empty()) describeError(response);
    }));
    acceptor = std::thread([this] { listen_after_bind(); });
    // stop() does nothing until the accept loop runs.
    while (!is_running()) std::this_thread::yield();
}

void HttpListener::Stop()
{
    if (!acceptor.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const socket_t socket : connections) ::shutdown(socket, SHUT_RDWR);
    }
    stopRequested.notify_all();
    stop();
    acceptor.join();
}

bool HttpListener::Pause(std::chrono::milliseconds duration)
{
    if (duration <= 0ms) return true;
    std::unique_lock lock(mutex);
    return !stopRequested.wait_for(lock, duration, [this] { return stopping; });
}

void HttpListener::DropCurrentConnection(std::string_view lastBytes)
{
    ::send(currentConnection, lastBytes.data(), lastBytes.size(), MSG_NOSIGNAL);
    ::shutdown(currentConnection, SHUT_RDWR);
}

bool HttpListener::IsCurrentConnectionClosed()
{
    pollfd watched{.fd = currentConnection, .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool HttpListener::process_and_close_socket(socket_t socket)
{
    std::unique_lock lock(mutex);
    if (!stopping) {
        connections.insert(socket);
        lock.unlock();
        Converse(socket);
        lock.lock();
        connections.erase(socket);
    }
    ::close(socket);
    return true;
}

void HttpListener::Converse(socket_t socket)
{
    currentConnection = socket;
    bool closed = false;
    const auto serveOne = [&](httplib::Stream& stream) {
        return process_request(stream, false, closed, Normalise);
    };
    pollfd incoming{socket, POLLIN, 0};
    while (!closed && poll(&incoming, 1, IDLE_SECONDS * 1000) > 0) {
        // Despite its name this only wraps a socket in the library's stream.
        if (!httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                    serveOne))
            break;
    }
}

} // namespace DevServer
