#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

namespace Quillory::Helpers {

/// One entry of the cache's index.
struct LocalAsset {
    QString fileName;
    QDateTime timeCreated;
    int expirationDays = 0;
    /// The file is packaged under "GameAssets/". The cache itself never writes such an entry.
    bool isAsStreamingAsset = false;
    int meshType = 0;
};

using CacheIndex = QMap<QString, LocalAsset>;

/// The index in a file's content. It is empty when that cannot be read; an entry whose file name would
/// leave the cache folder is dropped.
CacheIndex ParseCacheIndex(const QByteArray& content);

/// One line of JSON, with its line feed.
QByteArray FormatCacheIndex(const CacheIndex& index);

/// Whether `name` names a file directly in a folder.
bool IsPlainFileName(const QString& name);

} // namespace Quillory::Helpers
