#pragma once

#include "platform/engine/Failure.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

/// JSON trees that keep their key order, and readers that forgive what a document leaves out.
namespace Json {

using Value = nlohmann::ordered_json;

/// Text that is not JSON, is nested too deeply or has not the shape that a record needs.
struct Error : Engine::Failure {
    using Failure::Failure;
};

/// Throws Error. Its message never quotes the text, which may hold a credential.
Value Parse(const QByteArray& utf8);
Value Parse(const QString& text);
inline Value Parse(const char* text)
{
    return Parse(QByteArray(text));
}

QString Compact(const Value& value);
QString Indented(const Value& value);

inline Value FromString(const QString& text)
{
    return text.toStdString();
}

/// The member `key`; JSON null when it is missing or `object` is no object.
const Value& Member(const Value& object, std::string_view key);

/// The member `key` for changing in place; a null pointer when there is none.
Value* Find(Value& object, std::string_view key);

/// The elements of the array under `key`; none when it is missing or no array.
const Value::array_t& Items(const Value& object, std::string_view key);

/// A string as it is, a number or flag as it is written; none for anything else.
std::optional<QString> AsText(const Value& value);

/// A number, or a string of digits, clamped to 32 bits; none for anything else.
std::optional<int> AsInt(const Value& value);

/// The member `key` as text; empty when it has none.
QString Text(const Value& object, std::string_view key);

/// The member `key` as an integer; 0 when it has none.
int Int(const Value& object, std::string_view key);

} // namespace Json
