/*
 * Takes a request from its path to its reply. Handle lets in one request at a time and turns
 * refusals and standard exceptions into error replies. Dispatch finds the first route that fits,
 * checks the token where the route asks for it, parses the body, runs the endpoint and saves the
 * user. As that save comes last, an endpoint that throws never reaches it.
 */
#include "devserver/Api.h"

#include "devserver/Endpoints.h"

#include <QStringList>

#include <chrono>
#include <iostream>

namespace DevServer {
namespace {

// Copying JSON recurses, so a deep enough body would overflow the stack.
constexpr int MAX_BODY_DEPTH = 32;

// Open ignores a token, Bearer needs a known one, and BearerIfSent needs a known one only when a
// token came along.
enum Access { Open, Bearer, BearerIfSent };

constexpr struct Route {
    const char* method;
    const char* pattern;
    Access access;
    Reply (*endpoint)(Call&);
} ROUTES[] = {
    {"POST", "auth/join", Open, Join},
    {"PUT", "users/current/assign", Bearer, LinkEmail},
    {"PUT", "users/current/assign/fb", Bearer, LinkFacebook},
    {"PUT", "users/current/assign/apple", Bearer, LinkApple},
    {"PUT", "users/current/language", Bearer, ChangeLanguage},
    {"DELETE", "users/current/remove", Bearer, RemoveAccount},
    {"GET", "story/*/fetch", Bearer, FetchStory},
    {"PUT", "story/*/play", Bearer, PlayStory},
    {"PUT", "story/*/restart", Bearer, RestartStory},
    {"PUT", "story/*/chapters/*/restart", Bearer, RestartChapter},
    {"POST", "story/*/save", Bearer, SaveStory},
    {"PUT", "story/*/save", Bearer, SaveStory},
    {"PUT", "story/*/chapters/*/unlock/media", Bearer, UnlockMedia},
    {"PUT", "games/*/chapters/*/unlock/wear", Bearer, UnlockWear},
    {"PUT", "store/me/1", Bearer, SaveOutfit},
    {"POST", "rewards/store/daily", Bearer, ClaimGift},
    {"POST", "rewards/store/video", Bearer, ClaimVideoReward},
    {"POST", "rewards/events/*", Bearer, TriggerEvent},
    {"GET", "ad/rewarded/backfill", Bearer, Backfill},
    {"POST", "support/conversations", Open, ContactSupport},
    {"GET", "notification/open/*", Open, OpenNotification},
    {"GET", "translations/i18n/files/*", Open, Translations},
    {"POST", "logs/track/critical", BearerIfSent, TrackError},
};

/// The path's arguments, when it fits the pattern.
std::optional<std::vector<std::string>> Match(const QString& pattern, const QStringList& path)
{
    const QStringList expected = pattern.split('/');
    if (expected.size() != path.size()) return std::nullopt;
    std::vector<std::string> arguments;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (expected[i] == u"*")
            arguments.push_back(path[i].toStdString());
        else if (expected[i] != path[i])
            return std::nullopt;
    }
    return arguments;
}

Json ParseBody(const std::string& text)
{
    if (text.empty()) return Json::object();
    // Runs while the parser reads, so too deep a body is refused before it is complete. Depth 32
    // passes, 33 does not.
    const auto boundDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_BODY_DEPTH) throw Refusal{400, "BAD_REQUEST"};
        return true;
    };
    // The false makes broken JSON a discarded value instead of an exception. That is no object
    // either, so it is answered with 400 and not 500.
    Json body = Json::parse(text, boundDepth, false);
    if (!body.is_object()) throw Refusal{400, "BAD_REQUEST"};
    return body;
}

std::int64_t Now()
{
    using namespace std::chrono;
    // Wall-clock time, since the due times that it is compared with are kept with the user beyond
    // one run.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Api::Api(Content content, const std::filesystem::path& dataDir)
    : content(std::move(content)), users(dataDir / "users")
{
}

Reply Api::Handle(const ApiRequest& request)
{
    // Held through the endpoint and the save, so that no other request changes a user in between.
    const std::lock_guard lock(mutex);
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const std::exception& error) {
        // Never the body: it may hold a password.
        std::cerr << request.method << ' ' << request.path << " failed: " << error.what() << '\n';
        return Refusal{500, "SERVER_ERROR"}.ToReply();
    }
}

Reply Api::Dispatch(const ApiRequest& request)
{
    const QStringList path = QString::fromStdString(request.path).split('/');
    for (const Route& route : ROUTES) {
        if (request.method != route.method) continue;
        const auto arguments = Match(route.pattern, path);
        if (!arguments) continue;

        // Stays empty on an Open route, so such an endpoint must set call.user before it calls
        // View, as Join does.
        std::optional<User> user;
        if (route.access == Bearer || (route.access == BearerIfSent && !request.token.empty())) {
            user = users.Find([&](const User& known) { return known.token == request.token; });
            if (!user || request.token.empty()) throw Refusal{401, "UNAUTHORIZED"};
        }
        // The body is parsed only now, so a bad token gets 401 whatever the body holds.
        Call call{content,         users, *arguments,     ParseBody(request.body),
                  request.leaving, Now(), std::move(user)};
        Reply reply = route.endpoint(call);
        // Empty after a removal, or when the endpoint of an Open route set no user.
        if (call.user) users.Save(*call.user);
        return reply;
    }
    // A known path with the wrong method ends here as well.
    throw Refusal{404, "NOT_FOUND"};
}

} // namespace DevServer
