#pragma once

#include "platform/device/Json.h"

#include <vector>

/// Makes a struct a wire record: the listed fields are read and written, in this order, under their own
/// names. A trailing underscore is not part of the key (`default_` is "default").
#define JSON_RECORD(...)                                                                                     \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__;                                            \
    void VisitFields(auto&& visit)                                                                           \
    {                                                                                                        \
        visit(__VA_ARGS__);                                                                                  \
    }                                                                                                        \
    void VisitFields(auto&& visit) const                                                                     \
    {                                                                                                        \
        visit(__VA_ARGS__);                                                                                  \
    }

/// The same for a record that adds fields to those of `Base`.
#define JSON_RECORD_EXTENDS(Base, ...)                                                                       \
    using BaseRecord = Base;                                                                                 \
    JSON_RECORD(__VA_ARGS__)

/// Reading tolerates absent, null and unknown keys; a value of the wrong shape throws Json::Error.
namespace Json {

template <class T>
concept Record = requires
{
    T::FIELD_NAMES;
};

/// A field of no fixed shape that the client never looks into.
struct FreeForm {};

/// A field that is left empty when it cannot be read, rather than failing its whole record.
template <class T>
struct Expendable : std::optional<T> {
};

void Read(const Value& json, QString& field);
void Read(const Value& json, int& field);
void Read(const Value& json, qint64& field);
void Read(const Value& json, bool& field);
inline void Read(const Value&, FreeForm&) {}
template <class T>
void Read(const Value& json, std::optional<T>& field);
template <class T>
void Read(const Value& json, Expendable<T>& field);
template <class T>
void Read(const Value& json, std::vector<T>& field);
template <Record T>
void Read(const Value& json, T& record);

inline Value Write(const QString& field)
{
    return FromString(field);
}
inline Value Write(std::integral auto field)
{
    return field;
}
inline Value Write(FreeForm)
{
    return nullptr;
}
template <class T>
Value Write(const std::optional<T>& field);
template <class T>
Value Write(const std::vector<T>& field);
template <Record T>
Value Write(const T& record);

/// The record that `text` holds; none when the text is JSON null.
template <Record T>
std::optional<T> Deserialize(const QString& text)
{
    std::optional<T> record;
    Read(Parse(text), record);
    return record;
}

/// The record as compact JSON.
template <Record T>
QString Serialize(const T& record)
{
    return Compact(Write(record));
}

namespace Detail {

/// Takes the first name off a comma-separated list of field names and gives its key.
std::string_view TakeKey(std::string_view& names);
void RequireObject(const Value& json);
void RequireArray(const Value& json);

} // namespace Detail

template <class T>
void Read(const Value& json, std::optional<T>& field)
{
    if (!json.is_null()) Read(json, field.emplace());
}

template <class T>
void Read(const Value& json, Expendable<T>& field)
{
    try {
        Read(json, static_cast<std::optional<T>&>(field));
    } catch (const Error&) {
        field.reset();
    }
}

template <class T>
void Read(const Value& json, std::vector<T>& field)
{
    if (json.is_null()) return;
    Detail::RequireArray(json);
    for (const Value& item : json) Read(item, field.emplace_back());
}

template <Record T>
void Read(const Value& json, T& record)
{
    if (json.is_null()) return;
    Detail::RequireObject(json);
    if constexpr (requires { typename T::BaseRecord; }) Read<typename T::BaseRecord>(json, record);
    record.VisitFields([&json](auto&... fields) {
        [[maybe_unused]] std::string_view names = T::FIELD_NAMES;
        (Read(Member(json, Detail::TakeKey(names)), fields), ...);
    });
}

template <class T>
Value Write(const std::optional<T>& field)
{
    return field ? Write(*field) : Value();
}

template <class T>
Value Write(const std::vector<T>& field)
{
    Value json = Value::array();
    for (const T& item : field) json.push_back(Write(item));
    return json;
}

template <Record T>
Value Write(const T& record)
{
    Value json = Value::object();
    if constexpr (requires { typename T::BaseRecord; }) json = Write<typename T::BaseRecord>(record);
    record.VisitFields([&json](const auto&... fields) {
        [[maybe_unused]] std::string_view names = T::FIELD_NAMES;
        (json.emplace(std::string(Detail::TakeKey(names)), Write(fields)), ...);
    });
    return json;
}

} // namespace Json
