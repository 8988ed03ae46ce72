/*
 * Downloads batches of remote files into one folder on the device and keeps an index of them by
 * key. A batch skips the files that are still fresh; the others go from LoadResourceRemote() to
 * OnRequestCompleted(), which may send one round again, and then to Store(), which writes the file
 * before it enters the index. The downloads of a batch share one ActionSet, and the batch ends
 * when its count is back at zero. After a store the index is written at the end of the frame or of
 * the batch, whichever comes first; isIndexUnsaved tells whether that write is still due.
 */
#include "ui/assets/AssetCache.h"

#include "core/net/ErrorReporting.h"
#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Owned.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/util/HiddenPanels.h"

#include <QCryptographicHash>
#include <QFile>

namespace Quillory::Helpers {
namespace {

using namespace Device;

// Files up to this size, 2,097,152 bytes, are read into the one shared buffer by
// File_ReadAllBytes(); larger ones get memory of their own.
constexpr int BYTEBUFFER_SIZE = 2 * 1024 * 1024;
constexpr int MAX_TIMEOUT_RETRIES = 3;

/// Empty for a download that succeeded.
QString ErrorOf(const HttpResult& result)
{
    if (!result.failure.isEmpty()) return result.failure;
    // Integer division keeps the hundreds: 200 to 299 give 2 and succeed, while 404 gives 4 and
    // becomes "HTTP status 404".
    return result.response->status / 100 == 2 ? QString()
                                              : QString("HTTP status %1").arg(result.response->status);
}

void ReportWriteFailure(const QString& context, const std::exception& failure)
{
    Log::Warning(context + ": " + failure.what());
    if (Utils::IsDiskFull(failure))
        Screens::MessageBox::MessageBoxScreen::ShowDialogOK(Localized("ERROR"), Localized("ERR_DISK_FULL"));
}

} // namespace

/// The bookkeeping of one batch.
struct AssetCache::ActionSet {
    int id;
    FinishEvent finishEvent;
    ProgressEvent progressEvent;
    // Downloads without a final outcome. A retry leaves it alone, and count + progressCnt stays
    // equal to allCnt.
    int count = 0;
    // Finished downloads, failed ones included.
    int progressCnt = 0;
    int allCnt = 0;
    int errorCount = 0;

    void Consume()
    {
        --count;
        ++progressCnt;
    }
};

// Copied into the callback of its request, so the address and the retry count travel with the
// download, and the shared batch lives for as long as a callback still needs it.
struct AssetCache::Download {
    std::shared_ptr<ActionSet> batch;
    QString key;
    Asset asset; ///< its address is the http one once that has been fallen back to
    int timeoutRetries = 0;
};

// itemsDictFilePath is built from BASE_PATH, so the class must go on declaring BASE_PATH first.
AssetCache::AssetCache()
    : Service("_AssetCache"), BASE_PATH(Storage::PersistentDataPath() + "/res2/"),
      itemsDictFilePath(BASE_PATH + "cached_files"), bytebuffer(BYTEBUFFER_SIZE, Qt::Uninitialized)
{
    LoadDB();
}

void AssetCache::EnqueueResAndWait(const QObject* owner, const AssetBatch& files, FinishEvent finishEvent,
                                   ProgressEvent progressEvent)
{
    const auto batch =
        std::make_shared<ActionSet>(ActionSet{++globalSetCnt, Engine::Owned(owner, std::move(finishEvent)),
                                              Engine::Owned(owner, std::move(progressEvent))});
    for (const auto& [key, asset] : files) {
        // A fresh entry is not enough: its file may have gone from the folder, and then it is
        // fetched again.
        if (HasUpdatedValue(key) &&
            IsFileExistOnDisk(GetLocalFileName(asset.srcUrl, asset.forceLocalFileName)))
            continue;
        if (asset.srcUrl.isEmpty()) {
            Log::Info("error -> not existing image: " + key);
            Log::Info("ZERO resource: " + key);
        }
        // Skipped files are not counted: of five files with two fresh, the batch reports its
        // progress out of 3.
        ++batch->count;
        ++batch->allCnt;
        LoadResourceRemote({batch, key, asset});
    }
    batch->progressEvent("", 0, batch->allCnt);
    // With no request under way, no callback would come to end the batch.
    if (batch->count == 0) batch->finishEvent(true);
}

void AssetCache::EnqueueOneResAndWait(const QObject* owner, const QString& key, const QString& srcUrl,
                                      FinishEvent finishEvent, int expirationDays,
                                      const QString& forceLocalFileName)
{
    AssetBatch files;
    files.Add(key, Asset::Create(srcUrl, expirationDays, 0, forceLocalFileName));
    EnqueueResAndWait(owner, files, std::move(finishEvent));
}

void AssetCache::LoadResourceRemote(Download download)
{
    Http::Instance()->Download(this, download.asset.srcUrl, [this, download](const HttpResult& result) {
        OnRequestCompleted(download, result);
    });
}

void AssetCache::OnRequestCompleted(Download download, const HttpResult& result)
{
    // Refers into this call's own copy, so a changed address goes along with the next attempt.
    QString& url = download.asset.srcUrl;
    const QString error = ErrorOf(result);
    if (!error.isEmpty() && url.startsWith("https://")) {
        url.remove(4, 1);
        return LoadResourceRemote(download);
    }
    // The count goes up only for a timeout: 0, 1 and 2 pass and 3 does not, so timeouts lead to at
    // most three more attempts.
    if (error.contains("timeout") && download.timeoutRetries++ < MAX_TIMEOUT_RETRIES)
        return LoadResourceRemote(download);

    ActionSet& batch = *download.batch;
    // Stored before the events are raised, so that their receivers find the file in the cache.
    const bool isStored = error.isEmpty() && Store(download, result.response->body);
    batch.Consume();
    // A failed download raises no progress event, but the next success counts it: if the first of
    // three fails, the second reports 2 of 3.
    if (isStored)
        Engine::Guarded([&] { batch.progressEvent(url, batch.progressCnt, batch.allCnt); });
    else
        ++batch.errorCount;
    if (!error.isEmpty()) ErrorReporting::SendAssetCacheError("Error loading asset: " + url, error);

    if (batch.count > 0) return;
    // Does now the write that SaveDBSoon() put off, before the batch reports its end. SaveDB()
    // clears the flag, so the callback at the end of the frame finds nothing to do unless more was
    // stored.
    if (isIndexUnsaved) SaveDB();
    batch.finishEvent(batch.errorCount == 0);
}

// The entry is made after the file is written. When the write fails, an earlier entry of the key
// stays as it was and the download counts as failed.
bool AssetCache::Store(const Download& download, const QByteArray& content)
{
    const Asset& asset = download.asset;
    ErrorReporting::CheckDiskIfLow();
    const QString name = GetLocalFileName(asset.srcUrl, asset.forceLocalFileName);
    try {
        Storage::WriteAtomically(GetLocalPathForFile(name), content);
    } catch (const Storage::WriteError& failure) {
        ReportWriteFailure(QString("LoadResourceRemote: id=%1, key=%2, url=%3")
                               .arg(QString::number(download.batch->id), download.key, asset.srcUrl),
                           failure);
        if (InfoPanel* panel = InfoPanel::Instance()) panel->ShowException(failure, asset.srcUrl);
        return false;
    }
    const QDateTime now = Engine::Clock::Date();
    // The time is kept with a fixed offset instead of a time zone, which is what the index file
    // can hold.
    items[download.key] = {name, now.toOffsetFromUtc(now.offsetFromUtc()), asset.expirationDays, false,
                           asset.meshType};
    SaveDBSoon();
    return true;
}

// Gives a copy, which stays valid when the caller then removes the entry, as LoadImage() does
// through DeleteAsset().
std::optional<LocalAsset> AssetCache::GetValue(const QString& key) const
{
    const auto entry = items.constFind(key);
    return entry == items.cend() ? std::nullopt : std::optional(*entry);
}

// The two special modes are settled before the time is looked at. Otherwise the age must be below
// the limit: with expirationDays 2 that is 172,800,000 ms, so an entry exactly two days old is
// stale. A time that could not be read is stale too.
bool AssetCache::HasUpdatedValue(const QString& key) const
{
    const std::optional<LocalAsset> entry = GetValue(key);
    if (!entry || entry->expirationDays == ExpirationModes::EXPIRATION_NO_CACHE) return false;
    if (entry->expirationDays == ExpirationModes::EXPIRATION_NEVER) return true;
    // 64 bits wide, since the product for 25 days, 2,160,000,000, no longer fits an int.
    constexpr qint64 MILLISECONDS_PER_DAY = 24 * 3600 * 1000;
    return entry->timeCreated.isValid() &&
           entry->timeCreated.msecsTo(Engine::Clock::Date()) < entry->expirationDays * MILLISECONDS_PER_DAY;
}

// A packaged entry counts without a look at the disk. For others an empty file is as good as none.
bool AssetCache::HasFile(const QString& key) const
{
    const std::optional<LocalAsset> entry = GetValue(key);
    return entry && (entry->isAsStreamingAsset || GetAssetSize(key) > 0);
}

QString AssetCache::GetLocalFileName(const QString& url, const QString& forceLocalName)
{
    const QString name = forceLocalName.isEmpty() ? url.section('/', -1) : forceLocalName;
    return forceLocalName != Asset::NAME_BY_DIGEST && IsPlainFileName(name) ? name : GenMD5(url);
}

QString AssetCache::GenMD5(const QString& s)
{
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString AssetCache::GetLocalPathForFile(const QString& filename) const
{
    return BASE_PATH + (IsPlainFileName(filename) ? filename : GenMD5(filename));
}

QString AssetCache::GetLocalPathForURL(const QString& url) const
{
    return GetLocalPathForFile(GetLocalFileName(url, ""));
}

bool AssetCache::IsFileExistOnDisk(const QString& fileName) const
{
    return QFile::exists(GetLocalPathForFile(fileName));
}

void AssetCache::LoadDB()
{
    items = ParseCacheIndex(Storage::Read(itemsDictFilePath).value_or(""));
}

void AssetCache::SaveDB()
{
    // Cleared before the write and left so when it fails: the index is not tried again until
    // another change asks for it.
    isIndexUnsaved = false;
    try {
        Storage::WriteAtomically(itemsDictFilePath, FormatCacheIndex(items));
    } catch (const Storage::WriteError& failure) {
        ReportWriteFailure("The cache index was not saved", failure);
    }
}

/// The downloads that finish in one frame share one write.
void AssetCache::SaveDBSoon()
{
    // The first call sets the flag and books the write; those after it find the flag set and
    // return.
    if (std::exchange(isIndexUnsaved, true)) return;
    Engine::Clock::AtEndOfFrame(this, [this] {
        if (isIndexUnsaved) SaveDB();
    });
}

void AssetCache::RemoveAllFiles()
{
    // Otherwise a write already booked for the end of the frame would put an index file back into
    // the emptied folder.
    isIndexUnsaved = false;
    Storage::RemovePersistentData();
    items.clear();
    sprites.clear();
}

bool Utils::IsDiskFull(const std::exception& ex)
{
    // Casting a pointer gives null for other kinds of exception, where casting the reference would
    // throw.
    const auto* failure = dynamic_cast<const Storage::WriteError*>(&ex);
    return failure && failure->isDiskFull;
}

} // namespace Quillory::Helpers
