#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace DevServer {

/// A request as the `beforeRequest` hook sees it.
struct RequestInfo {
    std::string method;
    std::string path; ///< From the root, without the query.
    std::string body;
};

/// What the `beforeRequest` hook wants done to a request. The default is no harm at all.
struct Fault {
    enum class Drop {
        None,
        Request, ///< The connection is cut and the request is not carried out.
        Reply,   ///< The request is carried out, then the connection is cut.
    };

    std::chrono::milliseconds delay{0};
    Drop drop = Drop::None;
};

/// The sample content and the client's texts, both in the source tree.
std::filesystem::path DefaultContentDir();
std::filesystem::path DefaultDictionariesDir();

struct Options {
    std::filesystem::path contentDir = DefaultContentDir();
    std::filesystem::path dataDir{};
    int port = 0; ///< 0 picks a free one.
    /// Called on the request's own thread, so several calls may run at once.
    std::function<Fault(const RequestInfo&)> beforeRequest{};
    std::filesystem::path dictionariesDir = DefaultDictionariesDir();
};

/// The stand-in for the game server. It serves on loopback, on threads of its own, while it lives.
class GameServer {
public:
    /// Throws std::runtime_error when the port is taken or a folder cannot be used.
    explicit GameServer(Options options);
    ~GameServer();

    int Port() const;
    /// "http://127.0.0.1:PORT"
    std::string Origin() const;
    /// The client's base address, ending in "/".
    std::string ApiUrl() const;

private:
    class Service;
    std::unique_ptr<Service> service;
};

} // namespace DevServer
