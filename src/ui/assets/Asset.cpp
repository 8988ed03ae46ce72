/*
 * Builds download requests and gathers them into batches without duplicate keys.
 */
#include "ui/assets/Asset.h"

#include "core/Config.h"
#include "platform/engine/Clock.h"

namespace Quillory::Helpers {

Asset Asset::Create(const QString& srcUrl, int expirationDays, int meshType,
                    const QString& forceLocalFileName)
{
    if (expirationDays == ExpirationModes::EXPIRATION_DEFAULT)
        expirationDays = Api::Config::GetInt("assets_expiration_default");
    // The values follow the order of the members, which differs from that of the parameters.
    Asset asset{srcUrl, Engine::Clock::Date(), expirationDays, forceLocalFileName, meshType};
    asset._AdjustForThumbs();
    return asset;
}

void Asset::_AdjustForThumbs()
{
    // Overrides even an expiry that the caller gave. An address ending in THUMB.PNG matches; one
    // with a query after the name does not.
    if (srcUrl.endsWith("thumb.jpg", Qt::CaseInsensitive) ||
        srcUrl.endsWith("thumb.png", Qt::CaseInsensitive))
        expirationDays = Api::Config::GetInt("assets_expiration_days_for_thumbs");
}

void AssetBatch::Add(const QString& key, Asset asset)
{
    if (keys.contains(key)) return;
    keys.insert(key);
    requests.emplace_back(key, std::move(asset));
}

void AssetBatch::AddPicture(const QString& address)
{
    if (!address.isEmpty()) Add(address, Asset::Create(address));
}

} // namespace Quillory::Helpers
