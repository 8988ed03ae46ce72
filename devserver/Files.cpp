/*
 * Reads and replaces whole files as byte strings, and vets names before they become paths.
 */
#include "devserver/Files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace DevServer {

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Set before commit() renames the temporary file, so the final name never shows wider rights.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(bytes.data(), std::ssize(bytes));
    return file.commit();
}

bool IsPlainName(std::string_view name)
{
    // A dot is refused, so "../x" fails, and so does "cover.png".
    const auto isPlain = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '-' || c == '/'); };
    return !name.empty() && name.front() != '/' && std::ranges::all_of(name, isPlain);
}

} // namespace DevServer
