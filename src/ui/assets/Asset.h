#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

namespace Quillory::Helpers {

/// Special values of an expiry in days.
namespace ExpirationModes {
constexpr int EXPIRATION_NEVER = -1;
constexpr int EXPIRATION_NO_CACHE = -2;
constexpr int EXPIRATION_DEFAULT = -3;
} // namespace ExpirationModes

/// One download request.
struct Asset {
    /// As `forceLocalFileName`: name the file by the MD5 digest of its address.
    static constexpr auto NAME_BY_DIGEST = "M";

    QString srcUrl;
    QDateTime timeCreated;
    int expirationDays = 0;
    /// NAME_BY_DIGEST, empty for the last segment of the address, or else the name itself.
    QString forceLocalFileName = NAME_BY_DIGEST;
    int meshType = 0; ///< 0 full rectangle, 1 tight outline

    static Asset Create(const QString& srcUrl, int expirationDays = ExpirationModes::EXPIRATION_DEFAULT,
                        int meshType = 0, const QString& forceLocalFileName = NAME_BY_DIGEST);

private:
    void _AdjustForThumbs();
};

/// The requests of one batch by key, in the order they were added.
class AssetBatch {
public:
    /// A key that is already there keeps its first request.
    void Add(const QString& key, Asset asset);
    /// A picture named by the server: its address is its key. An empty address adds nothing.
    void AddPicture(const QString& address);

    auto begin() const { return requests.begin(); }
    auto end() const { return requests.end(); }

private:
    std::vector<std::pair<QString, Asset>> requests;
    QSet<QString> keys;
};

} // namespace Quillory::Helpers
