/*
 * Joins the HTTP listener to the API, the pictures and the ringtone. A request first meets the
 * `beforeRequest` hook, which may delay it or have its connection cut, and is then routed by its
 * path. Handlers run on the listener's threads and share one Service, so that must be fully built
 * before listening starts and outlive the last handler.
 */
#include "devserver/GameServer.h"

#include "devserver/Api.h"
#include "devserver/HttpListener.h"
#include "devserver/Pictures.h"
#include "devserver/Ringtone.h"

namespace DevServer {
namespace {

constexpr std::string_view API_PREFIX = "/heartwell/native/";
constexpr std::string_view ART_PREFIX = "/art/";
constexpr std::string_view RINGTONE_PATH = "/sounds/ring.wav";

void Send(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    response.set_content(Dump(reply.body), "application/json");
}

// Gives an empty string when the header is absent or has another scheme; the match is
// case-sensitive.
std::string BearerToken(const httplib::Request& request)
{
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : std::string();
}

} // namespace

class GameServer::Service {
public:
    // Members are initialised in the order of their declaration: the listener binds first, so
    // `origin` holds the real port even when 0 was asked for.
    explicit Service(Options given)
        : options(std::move(given)), listener(options.port),
          origin("http://127.0.0.1:" + std::to_string(listener.Port())),
          api(Content(options.contentDir, options.dictionariesDir, origin), options.dataDir),
          pictures(options.contentDir / "art", options.dataDir / "pictures")
    {
        listener.Start([this](const auto& request, auto& response) { Serve(request, response); },
                       [](auto& response) {
                           Send(response, Refusal{response.status, "BAD_REQUEST"}.ToReply());
                       });
    }

    // `api` and `pictures` are declared after the listener and so destroyed before it; without
    // this a running handler could still use them.
    ~Service() { listener.Stop(); }

    const Options options;
    HttpListener listener;
    const std::string origin;

private:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const Fault fault = options.beforeRequest
                                ? options.beforeRequest({request.method, request.path, request.body})
                                : Fault{};
        // The server began to stop during the delay, so the request is not carried out.
        if (!listener.Pause(fault.delay)) return;
        if (fault.drop != Fault::Drop::Request) Route(request, response);
        // For Drop::Reply the route has already run and its effects stay; only the answer is lost.
        if (fault.drop != Fault::Drop::None) HttpListener::DropCurrentConnection();
    }

    void Route(const httplib::Request& request, httplib::Response& response)
    {
        const std::string& path = request.path;
        if (path.starts_with(API_PREFIX)) {
            return Send(response,
                        api.Handle({request.method, path.substr(API_PREFIX.size()), BearerToken(request),
                                    request.body, request.get_param_value("leave") == "1"}));
        }
        if (path == RINGTONE_PATH) return response.set_content(RingtoneWav(), "audio/wav");
        if (path.starts_with(ART_PREFIX)) {
            // An unknown picture falls through to the 404 below.
            if (const auto png = pictures.Png(path.substr(ART_PREFIX.size())))
                return response.set_content(*png, "image/png");
        }
        Send(response, Refusal{404, "NOT_FOUND"}.ToReply());
    }

    Api api;
    const Pictures pictures;
};

std::filesystem::path DefaultContentDir()
{
    return SOURCE_ROOT "/devserver/content";
}

std::filesystem::path DefaultDictionariesDir()
{
    return SOURCE_ROOT "/resources/LangDictionaries";
}

GameServer::GameServer(Options options)
{
    // An empty path would put "pictures" under the current working directory.
    if (options.dataDir.empty()) throw std::runtime_error("No data folder was given");
    service = std::make_unique<Service>(std::move(options));
}

// Defaulted here because unique_ptr needs the complete Service to delete it.
GameServer::~GameServer() = default;

int GameServer::Port() const
{
    return service->listener.Port();
}

std::string GameServer::Origin() const
{
    return service->origin;
}

std::string GameServer::ApiUrl() const
{
    return Origin().append(API_PREFIX);
}

} // namespace DevServer
