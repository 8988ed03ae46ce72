/*
 * Merges cached pictures into one. The first picture that is not null becomes the canvas, and
 * later ones are stretched over all of it: a 50x50 layer on a 100x200 canvas is drawn at 100x200.
 */
#include "ui/assets/TextureMerger.h"

#include "ui/assets/AssetCache.h"

#include <QPainter>

namespace Quillory::Helpers {

QImage TextureMerger::MergeCached(const QStringList& keys)
{
    TextureMerger merger;
    merger.Init();
    for (const QString& key : keys) merger.ApplyTexture(AssetCache::Instance()->LoadImage(key));
    return merger.Finish();
}

void TextureMerger::ApplyTexture(const QImage& texRef)
{
    if (texRef.isNull()) return;
    if (rt.isNull()) {
        // QPainter cannot draw on every format, an indexed one for instance, but it can on this
        // one.
        rt = texRef.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return;
    }
    QPainter painter(&rt);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rt.rect(), texRef);
}

} // namespace Quillory::Helpers
