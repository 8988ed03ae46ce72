/*
 * Prepares a picture at its size on the screen and hands it to the scene graph as a texture. A
 * change of sprite, look, size, window or canvas marks the item stale and asks for a polish.
 * updatePolish() places the picture, starts the pixel work and requests a repaint;
 * updatePaintNode() then collects the pixels and uploads them. Sprites are finished in the pool,
 * packaged drawings on the item's own thread. `isStale` stands for pixels to be prepared,
 * `isUploaded` for a node that matches them.
 */
#include "platform/engine/SpriteItem.h"

#include "platform/engine/Scene.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

namespace Engine {

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &SpriteItem::spriteChanged, this, &SpriteItem::Invalidate);
    connect(this, &SpriteItem::lookChanged, this, &SpriteItem::Invalidate);
    connect(Scene::Instance(), &Scene::canvasChanged, this, &SpriteItem::Invalidate);
}

// A hidden item only remembers that it is stale; itemChange() calls this again once it is shown,
// so pictures that nobody sees cost no work.
void SpriteItem::Invalidate()
{
    isStale = true;
    if (isVisible()) polish();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // A window that the item joins has none of its textures.
    if (change == ItemSceneChange && data.window) Invalidate();
    if (change == ItemVisibleHasChanged && isStale) Invalidate();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // A mere move keeps the texture.
    if (now.size() != before.size()) Invalidate();
}

// A picture is cut, scaled and finished in Qt's pool, so that those of a new page are prepared side by side;
// the frame waits for them when it takes them.
void SpriteItem::updatePolish()
{
    // The item may have been hidden since it asked for the polish. It stays stale then, and is
    // prepared when shown.
    if (!isStale || !isVisible()) return;
    prepared = QImage();
    // Work that is already in the pool still runs to its end, but its result is dropped.
    preparing.reset();
    if (!size().isEmpty() && sprite) {
        const auto [part, pixels] = Place(sprite.Texture().size());
        preparing = PrepareInPool(sprite.Texture(), part, pixels, FinishFor(pixels));
    } else if (!size().isEmpty() && !art.isEmpty()) {
        // Has to come before FinishFor(), which reads the `target` that Place() sets along the
        // way.
        prepared = Drawn(art);
        FinishFor(prepared.size()).Apply(prepared);
    }
    isStale = false;
    // Makes updatePaintNode() drop the old node, even when there is nothing new to draw.
    isUploaded = false;
    update();
}

// White without gradient or grayscale would multiply by one, so tinting is skipped. The radius is
// turned from item units into pixels: 20 on a target 200 wide that gets 100 pixels becomes 10.
SpriteItem::Finish SpriteItem::FinishFor(QSize pixels) const
{
    return {.isTinted = grayscale || gradient != NoGradient || color != Qt::white,
            .grayscale = grayscale,
            .color = color,
            .endColor = endColor,
            .gradient = gradient,
            .cornerPixels = target.width() > 0 ? radius * pixels.width() / target.width() : 0,
            .flatBottom = flatBottom};
}

QFuture<QImage> SpriteItem::PrepareInPool(const QImage& source, QRect part, QSize pixels,
                                          const Finish& finish)
{
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    // Everything is captured by value, so the item may change or be deleted while the task runs.
    QThreadPool::globalInstance()->start([promise, source, part, pixels, finish] {
        QImage image = (part == source.rect() ? source : source.copy(part))
                           .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        finish.Apply(image);
        promise->addResult(std::move(image));
        promise->finish();
    });
    return promise->future();
}

SpriteItem::Placement SpriteItem::Place(QSize source)
{
    QRectF used(crop.x() * source.width(), crop.y() * source.height(), crop.width() * source.width(),
                crop.height() * source.height());
    // The largest rectangle of the given shape within `outer`, centred across and placed by
    // `focusY` down.
    const auto inside = [this](const QRectF& outer, QSizeF shape) {
        const QSizeF inner = shape.scaled(outer.size(), Qt::KeepAspectRatio);
        const QSizeF spare = outer.size() - inner;
        return QRectF(outer.topLeft() + QPointF(spare.width() / 2, spare.height() * focusY), inner);
    };
    target = fillMode == Fit ? inside(boundingRect(), used.size()) : boundingRect();
    // Cover cuts the source to the item's shape: for a square item, 400 by 300 keeps the middle
    // 300 by 300, from x 50. Fit instead shrinks the target, to 100 by 75 in an item of 100 by
    // 100.
    if (fillMode == Cover) used = inside(used, size());

    // Rounding outwards to whole pixels can pass the picture's edge, so the result is clipped to
    // it.
    const QRect part = used.toAlignedRect() & QRect(QPoint(), source);
    // At least one pixel each way, so that a tiny item still gets an image.
    QSize pixels = (target.size() * Scene::Instance()->PixelsPerUnit()).toSize().expandedTo({1, 1});
    // Enlarging is left to the renderer, unless there are corners that must stay sharp.
    if (radius <= 0) pixels = pixels.boundedTo(part.size());
    return {part, pixels};
}

// Drawn straight at its size on the screen: a drawing that fills the screen would take several times its
// memory and its time at the size that it declares.
QImage SpriteItem::Drawn(const QString& name)
{
    return DrawPackaged(name, [this](QSize declared) {
        const auto [part, pixels] = Place(declared);
        return std::pair(part, pixels);
    });
}

void SpriteItem::Finish::Apply(QImage& image) const
{
    if (image.isNull()) return;
    if (isTinted) Tint(image);
    if (cornerPixels > 0) RoundCorners(image);
}

void SpriteItem::Finish::Tint(QImage& image) const
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb from = qPremultiply(color.rgba());
    const QRgb to = qPremultiply(endColor.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Runs from 0 at the left or top to just under 255: in a width of 100 the last column
            // has 252.
            const int along = gradient == Horizontal ? 255 * x / image.width()
                              : gradient == Vertical ? 255 * y / image.height()
                                                     : 0;
            // A value of 200 under a channel of 128 becomes 100. Colours and alpha are scaled
            // alike by premultiplied factors, so the pixel stays premultiplied.
            const auto tinted = [&](int value, int (*channel)(QRgb)) {
                return value * (channel(from) * (255 - along) + channel(to) * along) / (255 * 255);
            };
            const QRgb pixel = line[x];
            const int gray = qGray(pixel);
            line[x] = qRgba(tinted(grayscale ? gray : qRed(pixel), qRed),
                            tinted(grayscale ? gray : qGreen(pixel), qGreen),
                            tinted(grayscale ? gray : qBlue(pixel), qBlue), tinted(qAlpha(pixel), qAlpha));
        }
    }
}

void SpriteItem::Finish::RoundCorners(QImage& image) const
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // For a flat bottom the shape reaches below the image by one radius, so its lower curves fall
    // outside and cut nothing.
    const QRectF kept = QRectF(image.rect()).adjusted(0, 0, 0, flatBottom ? cornerPixels : 0);
    QPainterPath corners;
    // Under the path's odd-even rule the area inside both shapes cancels out. Only the four
    // corners are filled, and DestinationOut erases them.
    corners.addRect(kept);
    corners.addRoundedRect(kept, cornerPixels, cornerPixels);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

// Qt calls this on the render thread while the item's thread is blocked, so both can use the
// fields without a lock.
QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (old && isUploaded) return old;
    delete old;
    // Waits here if the pool has not finished yet.
    if (preparing) prepared = std::exchange(preparing, std::nullopt)->result();
    if (prepared.isNull()) {
        // The scene graph has let go of the texture: the picture is prepared again, on the item's thread.
        if (isUploaded) QMetaObject::invokeMethod(this, &SpriteItem::Invalidate, Qt::QueuedConnection);
        isUploaded = false;
        return nullptr;
    }

    QSGImageNode* node = window()->createImageNode();
    // Deleting the node then frees the texture as well.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(prepared));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(prepared.rect());
    // In item units, so the renderer enlarges a picture that was given fewer pixels than it
    // covers.
    node->setRect(target);
    isUploaded = true;
    // The texture has the pixels now.
    prepared = QImage();
    return node;
}

} // namespace Engine
