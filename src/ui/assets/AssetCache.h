#pragma once

#include "platform/device/HttpMessage.h"
#include "platform/engine/Service.h"
#include "platform/engine/Sprite.h"
#include "ui/assets/Asset.h"
#include "ui/assets/CacheIndex.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace Quillory::Helpers {

class PictureSlot;

struct SpriteCacheItem {
    Engine::Sprite sprite;
    int refCnt = 1;
};

/// Remote files, kept in a folder on the device. AssetCache.cpp gets them there; AssetCacheMedia.cpp reads
/// them as pictures, texts and sounds.
class AssetCache : public Engine::Service<AssetCache> {
public:
    /// Gets whether every download of the batch succeeded.
    using FinishEvent = std::function<void(bool success)>;
    using ProgressEvent = std::function<void(const QString& address, int done, int total)>;

    AssetCache();

    /// Fetches, in parallel, every file that is not fresh. When there is none the batch finishes in this
    /// call. The callbacks are dropped when `owner` has gone; the downloads go on.
    void EnqueueResAndWait(const QObject* owner, const AssetBatch& files, FinishEvent finishEvent,
                           ProgressEvent progressEvent = {});
    void EnqueueOneResAndWait(const QObject* owner, const QString& key, const QString& srcUrl,
                              FinishEvent finishEvent,
                              int expirationDays = ExpirationModes::EXPIRATION_DEFAULT,
                              const QString& forceLocalFileName = Asset::NAME_BY_DIGEST);

    std::optional<LocalAsset> GetValue(const QString& key) const;
    bool HasUpdatedValue(const QString& key) const;
    bool HasFile(const QString& key) const;

    /// Never a name that leaves the cache folder: the digest takes the place of such a one.
    static QString GetLocalFileName(const QString& url, const QString& forceLocalName);
    static QString GenMD5(const QString& s);
    QString GetLocalPathForFile(const QString& filename) const;
    QString GetLocalPathForURL(const QString& url) const;
    bool IsFileExistOnDisk(const QString& fileName) const;
    static bool IsFileExistOnStreamingAssets(const QString&) { return false; }
    static bool CheckIfNotValidJSON(const QString& skeletonJson) { return skeletonJson.startsWith('<'); }

    void LoadDB();
    void SaveDB();
    /// Empties the whole persistent-data folder, and forgets every entry and sprite.
    void RemoveAllFiles();

    /// Null without a picture. An unreadable file is reported and deleted, so that it is fetched again.
    QImage LoadImage(const QString& key);
    /// Decodes the cached pictures of these keys that are not in memory yet side by side, away from this
    /// thread, so that LoadSprite() finds them there. One that cannot be decoded is left to LoadSprite(), and
    /// one that an earlier call is decoding is waited for, not decoded twice. `done` follows in a later turn,
    /// or in this call when there is nothing to decode or wait for. It is dropped when `owner` has gone.
    void DecodeAhead(const QObject* owner, const QStringList& keys, std::function<void()> done);
    /// Lets go of the pictures of these keys that were decoded ahead and that nothing has taken since.
    void ForgetUntaken(const QStringList& keys);
    /// The key's one shared sprite; else the placeholder, or else a blank sprite.
    Engine::Sprite LoadSprite(const QString& key, const Engine::Sprite& placeholder = {});
    Engine::Sprite LoadSpriteIntoImage(PictureSlot* img, const QString& key,
                                       const Engine::Sprite& placeholder = {},
                                       bool changeAspectRatio = false);
    std::optional<QString> GetTextAsset(const QString& key) const;
    qint64 GetAssetSize(const QString& key) const;
    void DeleteAsset(const QString& key, bool saveDB);

    void RemoveFromMemory(const QString& key, bool force);
    void RemoveFromMemory(const Engine::Sprite& sprite);
    void IncRefCntSprite(const Engine::Sprite& sprite);
    void TotalDestruction();

    void PlayAudio(const QString& key, bool backgroundMusic, bool repeat);
    /// An extra sound that is still being loaded will not play.
    void CancelLoadingAudio() { loadingSound.reset(); }

private:
    struct ActionSet;
    struct Download;

    void LoadResourceRemote(Download download);
    void OnRequestCompleted(Download download, const Device::HttpResult& result);
    bool Store(const Download& download, const QByteArray& content);
    void SaveDBSoon();
    QString PathOf(const LocalAsset& entry) const;
    void PlayAudioCoroutine(const QString& path, bool repeat);
    void PlayBGMusic(const QString& path);

    const QString BASE_PATH;
    const QString itemsDictFilePath;
    CacheIndex items;
    bool isIndexUnsaved = false;
    int globalSetCnt = 0;

    QHash<QString, SpriteCacheItem> sprites;
    /// What DecodeAhead() has in the pool, and the calls that wait for some of it.
    QSet<QString> decoding;
    std::vector<std::pair<QStringList, std::function<void()>>> decodeWaits;
    QByteArray bytebuffer;
    std::unique_ptr<QObject> loadingSound;
};

namespace Utils {

bool IsDiskFull(const std::exception& ex);

/// The file's bytes. One that fits is read into `buffer`, and the result is valid until that is used again.
std::optional<QByteArray> File_ReadAllBytes(const QString& path, QByteArray& buffer);

} // namespace Utils

} // namespace Quillory::Helpers
