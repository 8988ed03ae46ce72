/*
 * Turns cached files into pictures, texts and sounds, and keeps one shared sprite per key in
 * memory with a count of its takers. LoadSprite() looks in that map first and then decodes through
 * LoadImage(), which deletes a cached file it cannot read. DecodeAhead() fills the same map from a
 * pool, with a count of 0 until someone takes the sprite; decoding and decodeWaits tie its calls
 * to the keys they still wait for. RemoveFromMemory() gives one taking back and drops the sprite
 * when none is left.
 */
#include "ui/assets/AssetCache.h"

#include "core/net/ErrorReporting.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/engine/Owned.h"
#include "ui/assets/PictureSlot.h"
#include "ui/audio/AudioManager.h"

#include <QFileInfo>

namespace Quillory::Helpers {

using Audio::AudioManager;
using Engine::Sprite;

QString AssetCache::PathOf(const LocalAsset& entry) const
{
    return entry.isAsStreamingAsset ? Device::Storage::PackagedPath("GameAssets/" + entry.fileName)
                                    : GetLocalPathForFile(entry.fileName);
}

QImage AssetCache::LoadImage(const QString& key)
{
    const std::optional<LocalAsset> entry = GetValue(key);
    if (!entry || (!entry->isAsStreamingAsset && !IsFileExistOnDisk(entry->fileName))) return {};

    // The bytes may lie in bytebuffer itself, so they must be decoded before another file is read
    // into it.
    const std::optional<QByteArray> file = Utils::File_ReadAllBytes(PathOf(*entry), bytebuffer);
    const QImage texture = file ? Engine::DecodeImage(*file) : QImage();
    if (!texture.isNull()) return texture;

    // DeleteAsset() works on the cache folder, where a packaged file does not lie, so the failure
    // is logged and the entry stays.
    if (entry->isAsStreamingAsset) {
        Log::Warning("Cannot read the packaged picture " + entry->fileName);
        return {};
    }
    if (file)
        ErrorReporting::SendSoftErrorInfo("AssetCache:LoadImage(III)",
                                          "error loading texture from file, key: " + key);
    else
        ErrorReporting::SendSoftErrorInfo("IOException while reading image",
                                          "Cannot read " + entry->fileName);
    // Without its entry the key is no longer fresh, so the next batch downloads it.
    // PictureSlot::Fetch() also tells by the missing entry that there is no picture.
    DeleteAsset(key, true);
    return {};
}

void AssetCache::DecodeAhead(const QObject* owner, const QStringList& keys, std::function<void()> done)
{
    // waiting, paths and entries run in parallel: one index means the same picture in all three.
    // awaited starts with the keys that an earlier call is decoding and ends up with all the keys
    // this call waits for.
    QStringList waiting;
    QStringList awaited;
    QStringList paths;
    QList<LocalAsset> entries;
    for (const QString& key : keys) {
        const std::optional<LocalAsset> entry = GetValue(key);
        // Looking in waiting too keeps a key that is listed twice from being decoded twice.
        if (sprites.contains(key) || waiting.contains(key) || !entry) continue;
        if (decoding.contains(key)) {
            awaited.append(key);
            continue;
        }
        const QString path = PathOf(*entry);
        if (!QFile::exists(path)) continue;
        waiting.append(key);
        paths.append(path);
        entries.append(*entry);
    }
    const auto finish = Engine::Owned(owner, std::move(done));
    awaited.append(waiting);
    if (awaited.isEmpty()) return finish();
    decodeWaits.emplace_back(awaited, finish);
    // The rest is in the pool already, and the callback of the earlier call will finish this one.
    if (waiting.isEmpty()) return;

    // What is decoded is kept even when the owner has gone by then.
    for (const QString& key : waiting) decoding.insert(key);
    // The pool reads the files too. What comes back is taken only if the entry still names the same file.
    Engine::DecodeInPool(this, paths, [this, waiting, entries](const QList<QImage>& images) {
        for (qsizetype index = 0; index < waiting.size(); ++index) {
            // Taken out whatever became of the picture, as the waits below end when their keys
            // leave this set. A failed one would hold them up for good.
            decoding.remove(waiting[index]);
            // The file may have been replaced or dropped, or the picture loaded, while it was decoded.
            const std::optional<LocalAsset> entry = GetValue(waiting[index]);
            // A new download of the key can keep the file name, and then the time alone tells that
            // the decoded picture is the old one.
            const bool isCurrent = entry && entry->fileName == entries[index].fileName &&
                                   entry->timeCreated == entries[index].timeCreated;
            // Not yet taken: LoadSprite() counts the first taker as it counts the one that decodes.
            if (isCurrent && !images[index].isNull() && !sprites.contains(waiting[index]))
                sprites.insert(waiting[index], {Sprite(images[index]), 0});
        }
        // Taken out first: a call that is done may ask for more.
        std::vector<std::function<void()>> finished;
        // A call that waits for A and B, where B belongs to another run of the pool, stays in the
        // list until that run is back as well.
        std::erase_if(decodeWaits, [&](const auto& wait) {
            const bool isDone = std::none_of(wait.first.begin(), wait.first.end(),
                                             [this](const QString& key) { return decoding.contains(key); });
            if (isDone) finished.push_back(wait.second);
            return isDone;
        });
        for (const auto& call : finished) call();
    });
}

// A count of 0 marks a picture from DecodeAhead() that nobody took: RemoveFromMemory() erases an
// item whose count falls to 0, so none is left behind that way.
void AssetCache::ForgetUntaken(const QStringList& keys)
{
    for (const QString& key : keys)
        if (const auto item = sprites.find(key); item != sprites.end() && item->refCnt <= 0)
            sprites.erase(item);
}

// Every call that finds the key counts as one more taker. A sprite decoded ahead goes from 0 to 1,
// and one decoded here starts at 1.
Sprite AssetCache::LoadSprite(const QString& key, const Sprite& placeholder)
{
    if (const auto item = sprites.find(key); item != sprites.end()) {
        ++item->refCnt;
        return item->sprite;
    }
    const Sprite sprite(LoadImage(key));
    if (!sprite) return placeholder ? placeholder : Sprite::Blank();
    sprites.insert(key, {sprite});
    return sprite;
}

Sprite AssetCache::LoadSpriteIntoImage(PictureSlot* img, const QString& key, const Sprite& placeholder,
                                       bool changeAspectRatio)
{
    const Sprite sprite = LoadSprite(key, placeholder);
    img->SetSprite(sprite);
    if (changeAspectRatio) img->SetAspectRatio(sprite.AspectRatio());
    return sprite;
}

std::optional<QString> AssetCache::GetTextAsset(const QString& key) const
{
    const std::optional<LocalAsset> entry = GetValue(key);
    return entry ? Device::Storage::Read(PathOf(*entry)) : std::nullopt;
}

// Gives 0 for a key without an entry and for a file that does not exist, which HasFile() relies
// on.
qint64 AssetCache::GetAssetSize(const QString& key) const
{
    const std::optional<LocalAsset> entry = GetValue(key);
    return entry ? QFileInfo(PathOf(*entry)).size() : 0;
}

// Drops the file, the sprite and the entry, whatever the sprite's count. The file goes first, as
// its name is known from the entry. With saveDB false the caller has to save the index itself, as
// TotalDestruction() does once after its loop.
void AssetCache::DeleteAsset(const QString& key, bool saveDB)
{
    if (const std::optional<LocalAsset> entry = GetValue(key))
        QFile::remove(GetLocalPathForFile(entry->fileName));
    sprites.remove(key);
    items.remove(key);
    if (saveDB) SaveDB();
}

void AssetCache::RemoveFromMemory(const QString& key, bool force)
{
    const auto item = sprites.find(key);
    // The count goes down first: from 2 to 1 the sprite stays, from 1 to 0 it goes. With force it
    // goes at any count.
    if (item != sprites.end() && (--item->refCnt <= 0 || force)) sprites.erase(item);
}

void AssetCache::RemoveFromMemory(const Sprite& sprite)
{
    // The call gets a copy of the key, as it may erase the very item that holds it. Returning at
    // once keeps the loop from going on over the changed map.
    for (const auto& [key, item] : sprites.asKeyValueRange())
        if (item.sprite == sprite) return RemoveFromMemory(QString(key), false);
}

void AssetCache::IncRefCntSprite(const Sprite& sprite)
{
    for (SpriteCacheItem& item : sprites)
        if (item.sprite == sprite) ++item.refCnt;
}

void AssetCache::TotalDestruction()
{
    sprites.clear();
    // keys() gives a separate list, so entries can be removed while the loop runs.
    for (const QString& key : items.keys()) DeleteAsset(key, false);
    SaveDB();
}

void AssetCache::PlayAudio(const QString& key, bool backgroundMusic, bool repeat)
{
    const std::optional<LocalAsset> entry = GetValue(key);
    if (!entry || (backgroundMusic && key.isEmpty())) return;
    const QString path = GetLocalPathForFile(entry->fileName);
    backgroundMusic ? PlayBGMusic(path) : PlayAudioCoroutine(path, repeat);
}

void AssetCache::PlayAudioCoroutine(const QString& path, bool repeat)
{
    // Replacing the object destroys the one that the load before was tied to, so of two sounds
    // asked for in quick succession the later one plays.
    loadingSound = std::make_unique<QObject>();
    Device::Host::Instance()->LoadClip(loadingSound.get(), path, [repeat](auto clip, const QString& error) {
        if (clip)
            AudioManager::Instance()->PlayExtraSoundClip(*clip, repeat);
        else
            Log::Warning("Error: " + error);
    });
}

void AssetCache::PlayBGMusic(const QString& path)
{
    // Tied to the cache instead of loadingSound, so CancelLoadingAudio() does not touch music.
    Device::Host::Instance()->LoadClip(this, path, [](auto clip, const QString&) {
        // Volume 0 leaves the volume of the music as it is.
        if (clip) AudioManager::Instance()->PlayGamePlayMusic(0, clip);
    });
}

// The result points into the buffer without a copy when the file fits. An empty file gives an
// empty array, while one that cannot be opened or read gives nothing.
std::optional<QByteArray> Utils::File_ReadAllBytes(const QString& path, QByteArray& buffer)
{
    QFile file(path);
    if (file.size() > buffer.size()) return Device::Storage::Read(path);
    const qint64 length = file.open(QIODevice::ReadOnly) ? file.read(buffer.data(), buffer.size()) : -1;
    return length < 0 ? std::nullopt : std::optional(QByteArray::fromRawData(buffer.constData(), length));
}

} // namespace Quillory::Helpers
