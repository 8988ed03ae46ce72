#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace DevServer {

/// Serves the SVG art as PNG, drawing each picture once. Safe on any thread.
class Pictures {
public:
    Pictures(std::filesystem::path artDir, std::filesystem::path cacheDir);

    /// `name` is like "lantern/cover.png". None when there is no such drawing.
    std::optional<std::string> Png(const std::string& name) const;

private:
    std::optional<std::string> LoadOrDraw(const std::string& svg, const std::string& key) const;

    std::filesystem::path artDir;
    std::filesystem::path cacheDir;
};

} // namespace DevServer
