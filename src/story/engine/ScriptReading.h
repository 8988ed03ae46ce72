#pragma once

#include "platform/device/Json.h"

#include <algorithm>
#include <limits>

/// What the parser's two halves share for reading the script.
namespace Quillory::Story::Script {

/// The member `key` as a keyword to compare, without copying it; empty when it is no string.
inline std::string_view Word(const Json::Value& object, std::string_view key)
{
    const auto* text = Json::Member(object, key).get_ptr<const std::string*>();
    return text ? std::string_view(*text) : std::string_view();
}

/// The dialog's first display entry; JSON null when it has none.
inline const Json::Value& FirstEntry(const Json::Value& dialog)
{
    static const Json::Value none;
    const auto& entries = Json::Items(dialog, "display");
    return entries.empty() ? none : entries.front();
}

/// A sum that stops at the ends of an int's range.
inline int SaturatedSum(qint64 a, qint64 b)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<qint64>(a + b, Limits::min(), Limits::max()));
}

} // namespace Quillory::Story::Script
