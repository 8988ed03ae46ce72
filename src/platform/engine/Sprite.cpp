#include "platform/engine/Sprite.h"

#include "platform/device/Storage.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Engine {
namespace {

constexpr qint64 MAX_PIXELS = 4096 * 8192;

QImage TransparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

Sprite Sprite::Blank()
{
    return Sprite(TransparentImage({1, 1}));
}

Sprite Sprite::Packaged(const QString& name)
{
    static QHash<QString, Sprite> drawn;
    if (const auto known = drawn.constFind(name); known != drawn.cend()) return *known;

    const QString path = Device::Storage::PackagedPath(name + ".svg");
    if (!QFile::exists(path)) return {};
    QSvgRenderer drawing(path);
    QImage image = TransparentImage(drawing.defaultSize());
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return drawn[name] = Sprite(image);
}

QImage DecodeImage(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    // A drawing can name other files, local ones too, so only pixel formats are taken.
    if (reader.format().startsWith("svg")) return {};
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MAX_PIXELS) return {};

    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace Engine
