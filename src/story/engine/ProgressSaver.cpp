/*
 * Keeps a story's progress in one file on the device and sends saves to the server, so that the
 * file outlasts a request that fails or gets no answer. A send first withdraws the retries of the
 * story's older save and notes what the file holds; its reply deletes the file only if the content
 * is still the same. PushLocalStateOnServer feeds a file that was left behind into that same path.
 * A restart blocks sends for its story until EndRestart.
 */
#include "story/engine/ProgressSaver.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <QFile>

namespace Quillory::Story {

namespace Storage = Device::Storage;

ProgressSaver::ProgressSaver()
    : Service("_ProgressSaver"), localSavePath(Storage::PersistentDataPath() + "/res2/local_save.json")
{
}

void ProgressSaver::SaveOnDevice(const QString& json) const
{
    const QByteArray content = json.toUtf8();
    // Saving the same progress again costs a read but no flushed write. A missing file compares
    // unequal, so it is written.
    if (Storage::Read(localSavePath) == content) return;
    try {
        Storage::WriteAtomically(localSavePath, content, Storage::Flush::Yes);
    } catch (const Storage::WriteError& failure) {
        Log::Warning(failure.what());
    }
}

void ProgressSaver::CallSaveEndpoint(const QString& json, int gameId, bool isCompleted, bool leave,
                                     std::function<void()> onEnded)
{
    const auto end = Engine::Owned(this, std::move(onEnded));
    if (!GameManager::GetGameData().IsAuthTokenOK() || restartingStories.contains(gameId)) return end();

    // Must come before the new call is stored: a late retry of the older save could put old
    // progress over this one on the server.
    WithdrawRetries(gameId);
    newestSaves[gameId] = ClientServerManager::SendServerCall<QString>(
        this,
        {.Uri = RestApi::PutAPI_SaveStory(gameId, int(leave)),
         .Method = isCompleted ? "PUT" : "POST",
         .Headers = BearerHeaders(),
         .BodyString = json},
        [this, covered = ReadDeviceSaveOf(gameId)](const QString& text, int status) {
            // When the file is missing or belongs to another story at sending time, `covered` is
            // empty and the reply leaves the file alone.
            OnSaveReply(text, status, covered);
        },
        [end](CallOutcome) { end(); });
}

void ProgressSaver::PushLocalStateOnServer(std::function<void()> onEnded)
{
    if (const auto save = ReadDeviceSave())
        CallSaveEndpoint(save->json, save->gameId, save->isCompleted, false, std::move(onEnded));
    else if (onEnded)
        onEnded();
}

void ProgressSaver::WithdrawRetries(int gameId)
{
    newestSaves.take(gameId).WithdrawRetries();
}

void ProgressSaver::EndRestart(int gameId, bool isRestarted)
{
    // The mark is removed first, so sending is possible again even after a failed restart, which
    // keeps the file. Without a matching BeginRestart nothing happens, and another story's file is
    // kept.
    if (restartingStories.remove(gameId) && isRestarted && ReadDeviceSaveOf(gameId))
        RemoveProgressFromDevice();
}

std::optional<ProgressSaver::DeviceSave> ProgressSaver::ReadDeviceSave() const
{
    const std::optional<QByteArray> content = Storage::Read(localSavePath);
    if (!content) return std::nullopt;
    try {
        const Json::Value document = Json::Parse(*content);
        const Json::Value& data = Json::Member(document, "data");
        const std::optional<int> gameId = Json::AsInt(Json::Member(data, "game_id"));
        const auto& cursors = Json::Items(data, "chapters");
        // Only the first cursor counts, as in StoryParser. A file without a game id or a cursor
        // object is treated as no save.
        if (!gameId || cursors.empty() || !cursors.front().is_object()) return std::nullopt;
        return DeviceSave{QString::fromUtf8(*content), *gameId, Json::Int(cursors.front(), "completed") == 1};
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

std::optional<ProgressSaver::DeviceSave> ProgressSaver::ReadDeviceSaveOf(int gameId) const
{
    const auto save = ReadDeviceSave();
    return save && save->gameId == gameId ? save : std::nullopt;
}

void ProgressSaver::RemoveProgressFromDevice() const
{
    QFile::remove(localSavePath);
}

// `covered` is the story's device file as it was when the save was sent.
void ProgressSaver::OnSaveReply(const QString& text, int status, const std::optional<DeviceSave>& covered)
{
    Log::Info("ret=" + text);
    try {
        const Json::Value reply = Json::Parse(text);
        if (!Json::Items(Json::Member(reply, "errors"), "messages").empty())
            return Log::Error("SaveGameResponse error messages non zero: " + text);

        // A reply to an older save must not take newer progress with it.
        if (status / 100 == 2 && covered && covered == ReadDeviceSave()) RemoveProgressFromDevice();

        // The file may already be gone here: a 2xx reply without a payload still confirms the
        // save, but raises no event.
        const Json::Value& payload = Json::Member(reply, "payload");
        if (!payload.is_object()) return;
        UpdateUserFrom(payload);
        OnSavedOnServer.Raise();
    } catch (const Json::Error&) {
        // Nothing is known of this save, so the device file stays.
    }
}

void UpdateUserFrom(const Json::Value& payload)
{
    const Json::Value& user = Json::Member(payload, "user");
    if (!user.is_object()) return;
    // The stats go in before the event, so that its listeners find the new amounts.
    GameManager::GetGameData().UpdateUserStats(user);
    ActionEvents::CurrencyAmountUpdated();
}

} // namespace Quillory::Story
