/*
 * Loads the content's JSON files at the start and looks things up in them by name, story id or
 * language. The constructor puts the origin into each file and throws at the first that it cannot
 * load. Dictionary works differently: it reads its file on each call, so an edited dictionary
 * shows without a restart.
 */
#include "devserver/Content.h"

#include "devserver/Files.h"

#include <QByteArray>

namespace DevServer {
namespace {

Json Load(const std::filesystem::path& path, const std::string& origin)
{
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path.string());
    try {
        // Replacing in the raw text reaches all of the file's strings at once. The origin must
        // therefore hold nothing that JSON would escape, such as a quote.
        return Json::parse(
            QByteArray::fromStdString(*text).replace("{{origin}}", origin.c_str()).toStdString());
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

} // namespace

Content::Content(const std::filesystem::path& folder, std::filesystem::path dictionariesDir,
                 const std::string& origin)
    : dictionariesDir(std::move(dictionariesDir))
{
    for (const std::string name :
         {"app", "backfill", "economy", "endings", "events", "home", "library", "rewards", "store", "texts"})
        documents[name] = Load(folder / (name + ".json"), origin);
    for (const auto& entry : std::filesystem::directory_iterator(folder / "stories")) {
        if (entry.path().extension() != ".json") continue;
        const Json story = Load(entry.path(), origin);
        // The id inside the file is the key, not the file's name. Of two files with one id, the
        // one read last stays.
        stories[story.at("id")] = story;
    }
}

std::string Content::Text(const std::string& key, int languageId) const
{
    // Id 2 is entry 1, fr-FR. An id outside 1 to 7 makes at throw.
    const char* locale = LOCALES.at(languageId - 1);
    const Json& text = Member(Member(Document("texts"), key), locale);
    if (!text.is_string()) throw std::runtime_error("texts.json has no " + key + " for " + locale);
    return text;
}

std::optional<Json> Content::Dictionary(const std::string& locale) const
{
    if (!IsPlainName(locale)) return std::nullopt;
    // A missing file becomes an empty text, which fails to parse just as broken JSON does, so both
    // give nothing.
    const Json dictionary =
        Json::parse(ReadFile(dictionariesDir / (locale + ".json")).value_or(""), nullptr, false);
    return dictionary.is_object() ? std::optional(dictionary) : std::nullopt;
}

} // namespace DevServer
