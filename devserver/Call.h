#pragma once

#include "devserver/Documents.h"
#include "devserver/UserStore.h"

namespace DevServer {

struct Reply {
    int status = 200;
    Json body;
};

inline Reply Success(Json payload = Json::object(), Json callbacks = Json::array())
{
    return {200,
            {{"status", "success"}, {"payload", std::move(payload)}, {"callbacks", std::move(callbacks)}}};
}

/// Thrown by an endpoint to turn a request down. The client sends a request again after a 403, 404,
/// 405 or 5xx, so a refusal that is final uses 400, 409 or 422.
struct Refusal {
    int status;
    std::string code;

    Reply ToReply() const
    {
        const Json message{{"code", code}, {"message", "The request was refused: " + code}};
        return {status, {{"status", "error"}, {"errors", {{"messages", Json::array({message})}}}}};
    }
};

/// All that an endpoint works with.
struct Call {
    const Content& content;
    UserStore& users;
    /// The parts of the path that stand where the route has a "*".
    std::vector<std::string> arguments;
    Json body;
    /// The "leave" mark of a save's query.
    bool leaving;
    /// Milliseconds since 1970.
    std::int64_t now;
    /// The caller. Whoever is here when the endpoint returns is saved.
    std::optional<User> user;

    Documents View() const { return {content, *user, now}; }

    /// A text of the body that the request cannot do without.
    std::string RequiredText(const std::string& key) const
    {
        std::string text = ToText(Member(body, key));
        if (text.empty()) throw Refusal{400, "BAD_REQUEST"};
        return text;
    }

    /// The story that the first argument names.
    const Json& Story() const
    {
        for (const auto& [id, story] : content.Stories())
            if (std::to_string(id) == arguments.at(0)) return story;
        throw Refusal{422, "UNKNOWN_STORY"};
    }

    /// The position in that story of the chapter that the second argument names.
    size_t ChapterIndex() const
    {
        const Json& chapters = Story().at("chapters");
        for (size_t i = 0; i < chapters.size(); ++i)
            if (chapters[i].at("id").dump() == arguments.at(1)) return i;
        throw Refusal{422, "UNKNOWN_CHAPTER"};
    }
};

} // namespace DevServer
