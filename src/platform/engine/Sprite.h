#pragma once

#include <QImage>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Engine {

/// A picture, or none. Copies share their pixels and compare equal.
class Sprite {
    Q_GADGET
    QML_VALUE_TYPE(sprite)
    Q_PROPERTY(bool valid READ IsValid CONSTANT)
    Q_PROPERTY(double aspectRatio READ AspectRatio CONSTANT)

public:
    static constexpr double PIXELS_PER_UNIT = 100;

    Sprite() = default;
    explicit Sprite(QImage texture) : texture(std::move(texture)) {}

    /// One transparent pixel.
    static Sprite Blank();
    /// The picture resources/<name>.svg at the size it declares; none when there is no such file.
    static Sprite Packaged(const QString& name);

    bool IsValid() const { return !texture.isNull(); }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Sprite& other) const { return texture.cacheKey() == other.texture.cacheKey(); }

    const QImage& Texture() const { return texture; }
    /// Width divided by height; 1 for none.
    double AspectRatio() const { return IsValid() ? double(texture.width()) / texture.height() : 1; }

private:
    QImage texture;
};

/// Draws that part of resources/<name>.svg, in the pixels of the size that it declares, into a picture of
/// `pixels`; `place` gets the declared size and gives both. Null when there is no such drawing.
QImage DrawPackaged(const QString& name, const std::function<std::pair<QRect, QSize>(QSize declared)>& place);

/// Decodes a picture file that came from outside. Null when it is unreadable or too large to hold.
QImage DecodeImage(const QByteArray& file);

/// Reads and decodes picture files in Qt's thread pool, side by side. `done` gets them in the order of
/// `paths`, each as DecodeImage() gives it or null when it cannot be read, in a later turn of this thread's
/// event loop. It is dropped when `owner` has gone.
void DecodeInPool(const QObject* owner, const QStringList& paths, std::function<void(QList<QImage>)> done);
/// How many calls of DecodeInPool() are still decoding.
int DecodingInPool();

} // namespace Engine
