#pragma once

#include "devserver/Json.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>

namespace DevServer {

/// In the order of their language ids, which start at 1.
inline constexpr std::array LOCALES{"en-US", "fr-FR", "de-DE", "es-ES", "it-IT", "pt-PT", "ru-RU"};

/// The data files of the content folder, read once.
class Content {
public:
    /// Throws std::runtime_error when a file is missing or is not JSON.
    Content(const std::filesystem::path& folder, std::filesystem::path dictionariesDir,
            const std::string& origin);

    /// A file by its name without ".json", its placeholders still unfilled.
    const Json& Document(const std::string& name) const { return documents.at(name); }
    const std::map<int, Json>& Stories() const { return stories; }
    /// Throws when the text is missing in that language.
    std::string Text(const std::string& key, int languageId) const;
    /// The client's own texts for a locale code.
    std::optional<Json> Dictionary(const std::string& locale) const;

private:
    std::filesystem::path dictionariesDir;
    std::map<std::string, Json> documents;
    std::map<int, Json> stories;
};

} // namespace DevServer
