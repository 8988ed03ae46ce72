#pragma once

#include <nlohmann/json.hpp>

namespace DevServer {

using Json = nlohmann::json;

inline std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The member of that name, or null (which iterates as an empty list).
inline const Json& Member(const Json& object, const std::string& key)
{
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

/// The client sends some numbers as texts of digits. Anything else reads as 0.
inline int ToInt(const Json& value)
{
    if (value.is_number_integer()) return value.get<int>();
    return value.is_string() ? static_cast<int>(std::strtol(value.get<std::string>().c_str(), nullptr, 10))
                             : 0;
}

inline std::string ToText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace DevServer
