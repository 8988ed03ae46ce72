#pragma once

#include "platform/device/JsonRecord.h"

#include <QStringList>

namespace Quillory {

struct GameSingleRes {
    QString fileName; ///< a key of the asset cache
    qint64 fileSize = 0;
    JSON_RECORD(fileName, fileSize)
};

struct GameResourcesInfo {
    QString title;
    int game_id = 0;
    std::vector<GameSingleRes> gameRes;
    JSON_RECORD(title, game_id, gameRes)

    static GameResourcesInfo NewInstance(int gameId, const QString& title) { return {title, gameId, {}}; }
    qint64 GetLengthAll() const;
};

struct GameDataLocalBody {
    std::vector<GameResourcesInfo> gameResourcesInfo;
    JSON_RECORD(gameResourcesInfo)

    /// Deletes the story's files from the asset cache and forgets the story.
    void ClearGameById(int gameId);
};

/// Which cached files belong to which story, and how large they are. Failures of its file are ignored.
class GameDataLocal {
public:
    /// None when the file holds JSON null.
    std::optional<GameDataLocalBody> data;

    void Init();
    void Save() const;
    void AddGameAssets(int gameId, const QString& title, const QStringList& chapterAssetKeys);
};

} // namespace Quillory
