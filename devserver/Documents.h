#pragma once

#include "devserver/Content.h"
#include "devserver/User.h"

namespace DevServer {

/// The content as one user sees it at one moment. content/README.md lists the placeholders.
class Documents {
public:
    Documents(const Content& content, const User& user, std::int64_t now)
        : content(content), user(user), now(now)
    {
    }

    /// A copy of the document with every placeholder filled.
    Json Fill(const Json& document) const;

    Json UserRecord() const;
    /// A story as the home page and the library list it.
    Json Tile(const Json& story) const;
    /// The store's record of the timed reward "gift" or "videoReward".
    Json TimedReward(const std::string& name) const;

private:
    Json FillText(std::string text) const;
    Json Resolve(const std::string& placeholder) const;

    const Content& content;
    const User& user;
    std::int64_t now;
};

} // namespace DevServer
