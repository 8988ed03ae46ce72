#pragma once

#include "devserver/User.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace DevServer {

/// The users, one file each. It hands out copies, so a request that is refused half-way changes nothing.
class UserStore {
public:
    explicit UserStore(std::filesystem::path folder);

    std::optional<User> Find(const std::function<bool(const User&)>& matches) const;
    int NewId() { return ++lastId; }
    /// Throws when the file cannot be written.
    void Save(const User& user);
    void Remove(int id);

private:
    std::filesystem::path FileOf(int id) const;

    std::filesystem::path folder;
    std::map<int, User> users;
    int lastId = 1000;
};

} // namespace DevServer
