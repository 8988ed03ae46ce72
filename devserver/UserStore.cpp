/*
 * Holds the users in memory and mirrors each to a JSON file named after its id. The constructor
 * loads the folder once; after that, Find searches memory only, and a changed copy counts only
 * once it is passed to Save.
 */
#include "devserver/UserStore.h"

#include "devserver/Files.h"

#include <iostream>

namespace DevServer {

UserStore::UserStore(std::filesystem::path givenFolder) : folder(std::move(givenFolder))
{
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Counted even when unreadable, so that a new user never overwrites it.
        lastId = std::max(lastId, ToInt(entry.path().stem().string()));
        try {
            const auto user = Json::parse(ReadFile(entry.path()).value_or("")).get<User>();
            // The id inside the record is the key, not the file's name.
            users[user.id] = user;
        } catch (const Json::exception&) {
            std::cerr << "Skipping the unreadable user file " << entry.path() << '\n';
        }
    }
}

std::optional<User> UserStore::Find(const std::function<bool(const User&)>& matches) const
{
    for (const auto& [id, user] : users)
        if (matches(user)) return user;
    return std::nullopt;
}

void UserStore::Save(const User& user)
{
    const Json record = user;
    const auto known = users.find(user.id);
    // Compared as JSON, so saving an unchanged user costs no write.
    if (known != users.end() && Json(known->second) == record) return;
    // The file comes first: if writing fails, memory still holds the old user, in step with the
    // disk.
    if (!WriteFile(FileOf(user.id), Dump(record)))
        throw std::runtime_error("Cannot write " + FileOf(user.id).string());
    users[user.id] = user;
}

void UserStore::Remove(int id)
{
    std::filesystem::remove(FileOf(id));
    users.erase(id);
}

std::filesystem::path UserStore::FileOf(int id) const
{
    return folder / (std::to_string(id) + ".json");
}

} // namespace DevServer
