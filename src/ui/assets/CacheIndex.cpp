/*
 * Reads and writes the index of the cache as one line of JSON, an object with a member for each
 * key. StoredAsset is the form an entry has in the file, with its time as text, and the two
 * conversions go between it and LocalAsset. IsPlainFileName() filters what is read, and AssetCache
 * applies it too when it names files.
 */
#include "ui/assets/CacheIndex.h"

#include "platform/device/JsonRecord.h"

namespace Quillory::Helpers {
namespace {

struct StoredAsset {
    QString fileName, timeCreated;
    int expirationDays = 0;
    bool isAsStreamingAsset = false;
    int meshType = 0;
    JSON_RECORD(fileName, timeCreated, expirationDays, isAsStreamingAsset, meshType)
};

/// ISO 8601 with the offset always in digits, and the fraction without trailing zeros.
QString FormatTime(const QDateTime& time)
{
    // 250 ms give ".250" and then ".25"; 0 ms give ".000", which shrinks to nothing, the dot
    // included.
    QString fraction = QString::asprintf(".%03d", time.time().msec());
    while (fraction.endsWith('0') || fraction.endsWith('.')) fraction.chop(1);
    // In minutes, with the sign written apart from the digits: -19800 seconds are -330 minutes and
    // give "-05:30".
    const int offset = time.offsetFromUtc() / 60;
    return time.date().toString(Qt::ISODate) + 'T' + time.time().toString(Qt::ISODate) + fraction +
           QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                             std::abs(offset) % 60);
}

} // namespace

CacheIndex ParseCacheIndex(const QByteArray& content)
{
    CacheIndex index;
    try {
        // Lines after the first are ignored. split() gives at least one part even for empty
        // content, so first() has something to return.
        const Json::Value json = Json::Parse(content.split('\n').first());
        if (!json.is_object()) return {};
        for (const auto& [key, entry] : json.items()) {
            StoredAsset stored;
            Json::Read(entry, stored);
            if (!IsPlainFileName(stored.fileName)) continue;
            index[QString::fromStdString(key)] = {
                stored.fileName, QDateTime::fromString(stored.timeCreated, Qt::ISODateWithMs),
                stored.expirationDays, stored.isAsStreamingAsset, stored.meshType};
        }
    } catch (const Json::Error&) {
        // One unreadable entry discards those read before it as well.
        return {};
    }
    return index;
}

QByteArray FormatCacheIndex(const CacheIndex& index)
{
    // Appended as to a list: inserting by key searches all the keys before it.
    Json::Value::object_t entries;
    entries.reserve(size_t(index.size()));
    for (const auto& [key, asset] : index.asKeyValueRange()) {
        const StoredAsset stored{asset.fileName, FormatTime(asset.timeCreated), asset.expirationDays,
                                 asset.isAsStreamingAsset, asset.meshType};
        entries.emplace_back(key.toStdString(), Json::Write(stored));
    }
    return Json::Compact(Json::Value(std::move(entries))).toUtf8() + '\n';
}

// "pic.png" passes; "a/pic.png", ".." and an empty name do not.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

} // namespace Quillory::Helpers
