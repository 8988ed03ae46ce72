/*
 * Shows the picture that was last asked of a slot. Fetch() numbers its requests, and an answer is
 * ignored once latestRequest has moved on through a newer Fetch() or a SetSprite(). An answer that
 * still counts loads the sprite from the cache and shows it.
 */
#include "ui/assets/PictureSlot.h"

#include "core/TextUtils.h"
#include "ui/assets/AssetCache.h"

namespace Quillory::Helpers {

void PictureSlot::Fetch(const QString& address, std::function<void(bool)> done, int expirationDays)
{
    // The number is taken before the cache is asked, because a cached picture calls this within
    // the same call.
    const auto finish = [this, address, done = std::move(done), request = ++latestRequest](bool isFetched) {
        if (request != latestRequest) return;
        AssetCache* cache = AssetCache::Instance();
        // A file that proves unreadable is dropped from the cache while it is loaded.
        const Engine::Sprite fetched = isFetched ? cache->LoadSprite(address) : Engine::Sprite();
        // Must follow LoadSprite(): that gives a blank sprite for an unreadable file, and the
        // missing entry is what tells it from a real one.
        const bool isShown = isFetched && cache->GetValue(address);
        if (isShown) {
            SetSprite(fetched);
            SetAspectRatio(fetched.AspectRatio());
        }
        if (done) done(isShown);
    };
    if (Utils::IsBlank(address))
        finish(false);
    else
        AssetCache::Instance()->EnqueueOneResAndWait(this, address, address, finish, expirationDays);
}

void PictureSlot::FetchOrHide(const QString& address)
{
    SetActive(true);
    Fetch(address, [this](bool isShown) { SetActive(isShown); });
}

void PictureSlot::SetSprite(const Engine::Sprite& value)
{
    ++latestRequest;
    Change(sprite, value);
}

void Utils::EnableDisableGrayscale(bool value, PictureSlot* image, const QColor& color)
{
    image->SetColor(value ? QColor::fromRgbF(0.4F, 0.4F, 0.4F) : color);
    image->SetGrayscale(value);
}

void Utils::EnableDisableGrayscale(bool value, const QList<PictureSlot*>& images, const QList<QColor>& colors)
{
    // Pictures beyond the end of a shorter color list get white.
    for (qsizetype i = 0; i < images.size(); ++i)
        EnableDisableGrayscale(value, images[i], colors.value(i, Qt::white));
}

} // namespace Quillory::Helpers
