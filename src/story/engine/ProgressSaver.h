#pragma once

#include "core/net/ClientServerManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Service.h"

#include <QSet>

namespace Quillory::Story {

/// Keeps saved progress safe: in a file on the device until the server has accepted it, and never older on
/// the server than what has been sent there before. It needs no story screen, so that a launch can send what
/// the last one left on the device before that screen is made.
class ProgressSaver : public Engine::Service<ProgressSaver> {
public:
    ProgressSaver();

    /// After a save reply that carries a payload.
    Engine::Event<> OnSavedOnServer;

    /// Replaces the device file. A write that fails is ignored.
    void SaveOnDevice(const QString& json) const;

    /// Sends a save, unless nobody is signed in or the story is being restarted. `onEnded` runs however it
    /// ends; in this call when nothing is sent.
    void CallSaveEndpoint(const QString& json, int gameId, bool isCompleted, bool leave,
                          std::function<void()> onEnded = {});

    /// Sends the device file as it is, if there is one that can be read. `onEnded` as above.
    void PushLocalStateOnServer(std::function<void()> onEnded = {});

    /// No save that has been sent for the story is tried again.
    void WithdrawRetries(int gameId);

    /// Between these two nothing is sent for the story. After a restart that was made, its device file goes.
    void BeginRestart(int gameId) { restartingStories.insert(gameId); }
    void EndRestart(int gameId, bool isRestarted);

private:
    struct DeviceSave {
        QString json;
        int gameId;
        bool isCompleted;

        bool operator==(const DeviceSave&) const = default;
    };

    std::optional<DeviceSave> ReadDeviceSave() const;
    std::optional<DeviceSave> ReadDeviceSaveOf(int gameId) const;
    void RemoveProgressFromDevice() const;
    void OnSaveReply(const QString& text, int status, const std::optional<DeviceSave>& covered);

    const QString localSavePath;
    /// By story: the one save that may still be retried.
    QHash<int, ServerCall> newestSaves;
    QSet<int> restartingStories;
};

/// Takes over the user record of a reply's payload, if it has one.
void UpdateUserFrom(const Json::Value& payload);

} // namespace Quillory::Story
