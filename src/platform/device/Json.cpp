/*
 * Wraps nlohmann::ordered_json for documents whose shape is not certain. Parse bounds the nesting
 * before it builds a tree and turns the library's exceptions into Error. Member, Items and the
 * converters then read without throwing over a missing or differently typed value, and Text and
 * Int join the two steps with a default.
 */
#include "platform/device/Json.h"

#include <algorithm>
#include <limits>

namespace Json {
namespace {

// Trees are copied and written recursively, so their depth has to be bounded where they enter.
constexpr int MAX_DEPTH = 64;

// Counts open brackets outside strings without checking the syntax, which is left to the parser.
// 64 levels pass and the 65th opening bracket stops the scan.
bool IsTooDeep(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return true;
    }
    return false;
}

QString Dump(const Value& value, int indent)
{
    // Invalid UTF-8 is written as replacement characters; the library's default would be to throw.
    return QString::fromStdString(value.dump(indent, ' ', false, Value::error_handler_t::replace));
}

int Clamped(double number)
{
    // Clamping comes before the cast, since casting a double outside the range of int is
    // undefined. 3.9 gives 3, and 3000000000 gives 2147483647.
    return int(std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

Value Parse(const QByteArray& utf8)
{
    if (IsTooDeep(utf8)) throw Error("The JSON text is nested too deeply");
    try {
        return Value::parse(utf8.begin(), utf8.end());
    } catch (const Value::parse_error& error) {
        throw Error(QString("The text is not valid JSON at byte %1").arg(error.byte));
    } catch (const Value::exception&) {
        // A number such as 1e999 is valid syntax but fits no double, so it arrives as another
        // exception, without a byte position.
        throw Error("The JSON text holds a number that is out of range");
    }
}

Value Parse(const QString& text)
{
    return Parse(text.toUtf8());
}

QString Compact(const Value& value)
{
    return Dump(value, -1);
}

QString Indented(const Value& value)
{
    return Dump(value, 2);
}

const Value& Member(const Value& object, std::string_view key)
{
    // Gives a missing member something lasting to refer to. A found member is a reference into
    // `object` and lasts no longer than that does.
    static const Value missing;
    if (!object.is_object()) return missing;
    for (const auto& [name, value] : object.get_ref<const Value::object_t&>())
        if (name == key) return value;
    return missing;
}

// Members lie in a vector, so adding a key to `object` can leave the returned pointer dangling.
Value* Find(Value& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    for (auto& [name, value] : object.get_ref<Value::object_t&>())
        if (name == key) return &value;
    return nullptr;
}

const Value::array_t& Items(const Value& object, std::string_view key)
{
    static const Value::array_t none;
    const Value& member = Member(object, key);
    return member.is_array() ? member.get_ref<const Value::array_t&>() : none;
}

std::optional<QString> AsText(const Value& value)
{
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number() || value.is_boolean()) return Compact(value);
    return std::nullopt;
}

std::optional<int> AsInt(const Value& value)
{
    // Numbers lose their fraction, so 12.5 gives 12, but the string "12.5" gives none. Flags give
    // none as well.
    if (value.is_number()) return Clamped(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    bool isNumber = false;
    const qint64 number = QByteArrayView(text).toLongLong(&isNumber);
    return isNumber ? std::optional(Clamped(double(number))) : std::nullopt;
}

QString Text(const Value& object, std::string_view key)
{
    return AsText(Member(object, key)).value_or(QString());
}

int Int(const Value& object, std::string_view key)
{
    return AsInt(Member(object, key)).value_or(0);
}

} // namespace Json
