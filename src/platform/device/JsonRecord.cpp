/*
 * Fills record fields of basic types from JSON values and checks the shapes of whole records and
 * lists. Null gives a field its empty or zero value, while an object or array in its place throws
 * Error.
 */
#include "platform/device/JsonRecord.h"

namespace Json {
namespace {

// Names only the type that was found, never its value, which keeps the promise made for Error
// messages in Json.h.
Error WrongShape(const char* expected, const Value& found)
{
    return Error(QString("Expected %1 in the JSON text, found %2").arg(expected, found.type_name()));
}

} // namespace

void Read(const Value& json, QString& field)
{
    if (json.is_structured()) throw WrongShape("a text", json);
    field = AsText(json).value_or(QString());
}

void Read(const Value& json, int& field)
{
    if (json.is_structured()) throw WrongShape("a number", json);
    // A flag is handled first, because AsInt gives none for it; true becomes 1.
    field = json.is_boolean() ? json.get<bool>() : AsInt(json).value_or(0);
}

void Read(const Value& json, qint64& field)
{
    if (json.is_structured()) throw WrongShape("a number", json);
    // An integer is read directly, since AsInt would clamp it to 32 bits.
    field = json.is_number_integer() ? json.get<qint64>() : AsInt(json).value_or(0);
}

void Read(const Value& json, bool& field)
{
    if (json.is_structured()) throw WrongShape("a flag", json);
    field = json == true || AsInt(json).value_or(0) != 0;
}

// Cuts the first name off a comma-separated list and drops one trailing underscore: "id, class_"
// yields "id", then "class". At least one name must be left, or substr throws.
std::string_view Detail::TakeKey(std::string_view& names)
{
    const size_t start = names.find_first_not_of(", ");
    const size_t end = std::min(names.find_first_of(", ", start), names.size());
    std::string_view key = names.substr(start, end - start);
    names.remove_prefix(end);
    if (key.ends_with('_')) key.remove_suffix(1);
    return key;
}

void Detail::RequireObject(const Value& json)
{
    // Many servers cannot tell an empty map from an empty list.
    const bool isEmptyList = json.is_array() && json.empty();
    if (!json.is_object() && !isEmptyList) throw WrongShape("an object", json);
}

void Detail::RequireArray(const Value& json)
{
    if (!json.is_array()) throw WrongShape("a list", json);
}

} // namespace Json
