/*
 * Turns packaged SVG drawings and picture files from outside into images. DrawPackaged() renders
 * any part of a drawing at any size, and Packaged() uses it for whole drawings, which it keeps by
 * name. DecodeImage() checks format and size before it decodes a file. DecodeInPool() runs it on
 * pool threads and posts each result to the application object's thread, where the batch is filled
 * and counted without a lock.
 */
#include "platform/engine/Sprite.h"

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/engine/Failure.h"
#include "platform/engine/Owned.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace Engine {
namespace {

// 33,554,432 pixels, which take 128 MiB at four bytes each.
constexpr qint64 MAX_PIXELS = 4096 * 8192;

// Goes up when a batch starts and down just before its `done` runs, so `done` does not count its
// own batch.
int batchesInPool = 0;

/// What one call of DecodeInPool() has decoded so far. Only this thread touches it.
struct DecodingBatch {
    QList<QImage> images;
    qsizetype unfinished;
    std::function<void(QList<QImage>)> done;
};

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
    // Handing out copies of one sprite makes them compare equal. A name without a drawing is not
    // kept, so it is looked up again each time.
    static QHash<QString, Sprite> drawn;
    if (const auto known = drawn.constFind(name); known != drawn.cend()) return *known;

    const QImage image =
        DrawPackaged(name, [](QSize declared) { return std::pair(QRect({}, declared), declared); });
    if (image.isNull()) return {};
    return drawn[name] = Sprite(image);
}

QImage DrawPackaged(const QString& name, const std::function<std::pair<QRect, QSize>(QSize declared)>& place)
{
    const QString path = Device::Storage::PackagedPath(name + ".svg");
    if (!QFile::exists(path)) return {};
    QSvgRenderer drawing(path);
    const QSize declared = drawing.defaultSize();
    if (!drawing.isValid() || declared.isEmpty()) return {};
    const auto [part, pixels] = place(declared);
    const QRectF box = drawing.viewBoxF();
    // View box units per declared pixel. With a box of 200 by 100 declared as 100 by 50 both are
    // 2, so the part at (10, 5) of 50 by 25 becomes the box at (20, 10) of 100 by 50.
    const double unitsX = box.width() / declared.width();
    const double unitsY = box.height() / declared.height();
    drawing.setViewBox(QRectF(box.x() + part.x() * unitsX, box.y() + part.y() * unitsY, part.width() * unitsX,
                              part.height() * unitsY));

    QImage image = TransparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(QPointF(), pixels));
    return image;
}

QImage DecodeImage(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    // A drawing can name other files, local ones too, so only pixel formats are taken.
    if (reader.format().startsWith("svg")) return {};
    // Read from the header, so a picture that is too large is refused before memory is taken for
    // its pixels. One that does not tell its size is refused as well.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MAX_PIXELS) return {};

    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

void DecodeInPool(const QObject* owner, const QStringList& paths, std::function<void(QList<QImage>)> done)
{
    ++batchesInPool;
    const auto batch = std::make_shared<DecodingBatch>(
        DecodingBatch{QList<QImage>(paths.size()), paths.size(), Owned(owner, std::move(done))});
    const auto finish = [batch] {
        --batchesInPool;
        Guarded([&] { batch->done(std::move(batch->images)); });
    };
    // No decoding task would ever finish an empty batch. It is queued rather than called, so that
    // `done` does not run inside this call.
    if (paths.isEmpty()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
        return;
    }
    const auto decode = [batch, finish](qsizetype index, const QString& path) {
        QImage image;
        QString failure;
        // An exception must not leave a pool thread; its text travels with the result and is
        // logged on the application's thread.
        try {
            if (const std::optional<QByteArray> file = Device::Storage::Read(path))
                image = DecodeImage(*file);
        } catch (const std::exception& exception) {
            // It is left null, as an unreadable file is.
            failure = exception.what();
        }
        // Results arrive in any order, and `index` puts each in its place. The last to arrive
        // finishes the batch.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [batch, finish, index, image = std::move(image), failure] {
                if (!failure.isEmpty()) Log::Warning("A picture could not be decoded: " + failure);
                batch->images[index] = image;
                if (--batch->unfinished == 0) finish();
            },
            Qt::QueuedConnection);
    };
    // Even the pool's threads are started from the pool, so that this thread goes on at once.
    QThreadPool::globalInstance()->start([decode, paths] {
        // Of three paths, the second and third get tasks of their own, and this task then decodes
        // the first itself.
        for (qsizetype index = 1; index < paths.size(); ++index)
            QThreadPool::globalInstance()->start(
                [decode, index, path = paths[index]] { decode(index, path); });
        decode(0, paths[0]);
    });
}

int DecodingInPool()
{
    return batchesInPool;
}

} // namespace Engine
