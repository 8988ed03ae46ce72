/*
 * Keeps a list of the cached files of each story in a JSON file in the persistent data folder.
 * Init loads it, AddGameAssets and ClearGameById change it in memory, and Save writes it back;
 * neither change saves by itself. File sizes and deletions go through Shell, since the cache
 * belongs to a higher layer.
 */
#include "core/GameDataLocal.h"

#include "core/Shell.h"
#include "platform/device/Storage.h"

#include <algorithm>

namespace Quillory {
namespace {

QString FilePath()
{
    return Device::Storage::PersistentDataPath() + "/gameDataLocal.dat";
}

} // namespace

qint64 GameResourcesInfo::GetLengthAll() const
{
    qint64 length = 0;
    for (const GameSingleRes& file : gameRes) length += file.fileSize;
    return length;
}

void GameDataLocalBody::ClearGameById(int gameId)
{
    const auto game = std::ranges::find(gameResourcesInfo, gameId, &GameResourcesInfo::game_id);
    if (game == gameResourcesInfo.end()) return;
    // The files are deleted while the entry still exists, because erasing it destroys the list of
    // names. An unknown id has already returned above.
    for (const GameSingleRes& file : game->gameRes) Shell::Instance()->DeleteCachedFile(file.fileName);
    gameResourcesInfo.erase(game);
}

void GameDataLocal::Init()
{
    // Starts with an empty body, which remains when there is no file or its content cannot be
    // parsed.
    data.emplace();
    try {
        if (const auto content = Device::Storage::Read(FilePath()))
            data = Json::Deserialize<GameDataLocalBody>(*content);
    } catch (const Json::Error&) {
        // Only bookkeeping is lost.
    }
}

void GameDataLocal::Save() const
{
    try {
        Device::Storage::WriteAtomically(FilePath(), Json::Compact(Json::Write(data)).toUtf8());
    } catch (const Device::Storage::WriteError&) {
        // As above.
    }
}

void GameDataLocal::AddGameAssets(int gameId, const QString& title, const QStringList& chapterAssetKeys)
{
    auto& games = (data ? *data : data.emplace()).gameResourcesInfo;
    auto game = std::ranges::find(games, gameId, &GameResourcesInfo::game_id);
    // Insertion may move the vector's elements, so the iterator it returns must replace the old
    // one. A known story keeps its earlier title.
    if (game == games.end()) game = games.insert(game, GameResourcesInfo::NewInstance(gameId, title));

    for (const QString& key : chapterAssetKeys) {
        auto file = std::ranges::find(game->gameRes, key, &GameSingleRes::fileName);
        // A key already listed only has its size refreshed, so adding a chapter twice does not
        // count its files twice in GetLengthAll.
        if (file == game->gameRes.end()) file = game->gameRes.insert(file, {key});
        file->fileSize = Shell::Instance()->CachedFileSize(key);
    }
}

} // namespace Quillory
