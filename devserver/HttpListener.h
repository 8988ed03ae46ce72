#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace DevServer {

/// A loopback HTTP server that knows its open connections, so that it can cut one or all of them.
class HttpListener : private httplib::Server {
public:
    /// Takes the port (0 picks one), or throws std::runtime_error.
    explicit HttpListener(int wantedPort);
    ~HttpListener() override;

    int Port() const { return port; }

    /// `describeError` writes the body for a request that failed before or inside `handler`.
    void Start(const Handler& handler, std::function<void(httplib::Response&)> describeError);
    /// Cuts every connection and returns once no handler is running.
    void Stop();

    /// For handlers: waits, and gives false when the server began to stop meanwhile.
    bool Pause(std::chrono::milliseconds duration);
    /// For handlers: the connection is cut, after nothing but `lastBytes` as they are.
    static void DropCurrentConnection(std::string_view lastBytes = {});
    /// For handlers: whether the client has closed its end of the connection, or reset it.
    static bool IsCurrentConnectionClosed();

private:
    bool process_and_close_socket(socket_t socket) override;
    void Converse(socket_t socket);

    int port = 0;
    std::thread acceptor;
    std::mutex mutex;
    std::condition_variable stopRequested;
    std::set<socket_t> connections;
    bool stopping = false;
};

} // namespace DevServer
