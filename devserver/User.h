#pragma once

#include "devserver/Json.h"

#include <map>
#include <set>
#include <vector>

namespace DevServer {

/// A place in a chapter and all that the reader has said and done on the way there.
struct Bookmark {
    int sequence = 1;
    int plan = 1;
    int dialog = 0;
    bool completed = false;
    Json inputs = Json::object();
    Json choices = Json::array();
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bookmark, sequence, plan, dialog, completed, inputs, choices)

struct StoryProgress {
    /// How each chapter reached so far began; the last is the chapter being read.
    std::vector<Bookmark> openings{Bookmark{}};
    Bookmark bookmark;
    /// Counts the chapter starts. It travels in the cursor, which tells a late save from a current one.
    int reading = 0;
    std::vector<int> outfit;
    /// When the end of the chapter was last announced, in milliseconds since 1970.
    std::int64_t endAnnouncedAt = 0;

    size_t ChapterIndex() const { return openings.size() - 1; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoryProgress, openings, bookmark, reading, outfit,
                                                endAnnouncedAt)

struct User {
    int id = 0;
    std::string token;
    std::set<std::string> devices;
    std::string username;
    std::string email;
    std::string passwordHash;
    std::string facebookId;
    std::string appleId;
    int languageId = 1;
    int softCurrency = 0;
    int hardCurrency = 0;
    /// The story on the player's screen, or 0.
    int openStory = 0;
    std::map<int, StoryProgress> stories;
    std::set<std::string> unlockedMedia;
    std::set<int> unlockedWear;
    /// When each timed reward can be claimed again, in milliseconds since 1970.
    std::map<std::string, std::int64_t> rewardsDueAt;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(User, id, token, devices, username, email, passwordHash,
                                                facebookId, appleId, languageId, softCurrency, hardCurrency,
                                                openStory, stories, unlockedMedia, unlockedWear, rewardsDueAt)

} // namespace DevServer
