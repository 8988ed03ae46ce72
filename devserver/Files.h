#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace DevServer {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, readable by its owner only.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

/// Whether a name from a request stays below the folder that it is appended to.
bool IsPlainName(std::string_view name);

} // namespace DevServer
