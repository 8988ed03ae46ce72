/*
 * Turns SVG files into PNG bytes through two caches, a map shared by the process and a folder on
 * disk. Both are keyed by a hash of the SVG's bytes, so Png reads the source on each call, and
 * only a key new to the process goes on to LoadOrDraw.
 */
#include "devserver/Pictures.h"

#include "devserver/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <mutex>

namespace DevServer {
namespace {

// For PNG this trades size for speed, not fidelity.
constexpr int FAST_COMPRESSION = 75;

struct Drawing {
    std::once_flag once;
    std::optional<std::string> png;
};

/// Keyed by content, so every server of a process can share it and an edited file is drawn anew.
Drawing& Remembered(const std::string& key)
{
    static std::mutex mutex;
    static std::map<std::string, Drawing> drawings;
    const std::lock_guard lock(mutex);
    // The reference stays valid after the lock is released: std::map does not move its nodes, and
    // nothing erases them.
    return drawings[key];
}

std::optional<std::string> Draw(const std::string& svg)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid()) return std::nullopt;
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must be gone before the image is saved, hence the block.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QBuffer png;
    if (!image.save(&png, "PNG", FAST_COMPRESSION)) return std::nullopt;
    return png.data().toStdString();
}

} // namespace

Pictures::Pictures(std::filesystem::path artDir, std::filesystem::path cacheDir)
    : artDir(std::move(artDir)), cacheDir(std::move(cacheDir))
{
    // The parameter of the same name has been moved from, so `this->` is needed.
    std::filesystem::create_directories(this->cacheDir);
}

std::optional<std::string> Pictures::Png(const std::string& name) const
{
    constexpr std::string_view extension = ".png";
    if (!name.ends_with(extension)) return std::nullopt;
    // "lantern/cover.png" gives "lantern/cover", which is read from "lantern/cover.svg".
    const std::string stem = name.substr(0, name.size() - extension.size());
    if (!IsPlainName(stem)) return std::nullopt;
    const auto svg = ReadFile(artDir / (stem + ".svg"));
    if (!svg) return std::nullopt;

    const std::string key =
        QCryptographicHash::hash(QByteArray::fromStdString(*svg), QCryptographicHash::Sha1)
            .toHex()
            .toStdString();
    Drawing& drawing = Remembered(key);
    // Threads wanting the same picture wait for the first, while other pictures go ahead. An empty
    // result is remembered too.
    std::call_once(drawing.once, [&] { drawing.png = LoadOrDraw(*svg, key); });
    return drawing.png;
}

std::optional<std::string> Pictures::LoadOrDraw(const std::string& svg, const std::string& key) const
{
    const auto cached = cacheDir / (key + ".png");
    if (auto png = ReadFile(cached)) return png;
    auto png = Draw(svg);
    // A failed write only costs drawing it again at the next start.
    if (png) WriteFile(cached, *png);
    return png;
}

} // namespace DevServer
