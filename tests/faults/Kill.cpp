/*
 * Runs the game as a separate process, stops it at random moments and checks that no step the
 * player has seen is lost and no file is left torn. WatchingServer notes in Progress how far the
 * player got and how far the saves reached, and after each run Kill compares the two with the
 * local save file. Home folder and server live through all the runs, so each start has to cope
 * with what the last one left behind.
 */
#include "platform/device/Storage.h"
#include "tests/faults/Faults.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LongChapter.h"
#include "tests/support/LoopbackServer.h"

#include <QTemporaryDir>

#include <iostream>
#include <mutex>
#include <thread>

namespace Quillory::Faults {
namespace {

using namespace Testing;

constexpr int STEPS_PER_SEQUENCE = 5;
constexpr int STEPS_PER_RUN = 100;
constexpr int PRELOADED_PICTURES = 40;

// Turns a cursor into one running number: sequence 3 with dialog 2 is step (3 - 1) * 5 + 2 = 12.
// Chapter does the reverse for progress.saved, so the two must change together.
int StepOf(const Json::Value& savedProgress)
{
    const Json::Value& cursor = savedProgress.at("data").at("chapters").at(0);
    return (Json::Int(cursor, "sequence_num") - 1) * STEPS_PER_SEQUENCE + Json::Int(cursor, "dialog_num");
}

/// Serves an endless story whose every step shows a picture of its own, so the request for that picture
/// tells which step the player has seen.
class WatchingServer {
public:
    struct Progress {
        int shown = 0;
        int saved = 0;
        int starts = 0;
        QString fault;
    };

    WatchingServer()
    {
        server.Otherwise([this](const RecordedRequest& request) {
            // Long enough for a kill to fall between a request and its reply.
            std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(60)));
            // Taken only after the sleep, so that delayed requests overlap instead of queueing.
            // Answer and Chapter rely on this lock being held.
            const std::lock_guard lock(mutex);
            return Answer(request);
        });
    }

    QString Url() const { return server.Url(); }

    Progress Seen()
    {
        server.ForgetRequests();
        const std::lock_guard lock(mutex);
        return progress;
    }

private:
    Reply Answer(const RecordedRequest& request)
    {
        if (request.target == "auth/join") return Reply::Ok(SIGN_IN);
        if (request.target == "story/1/play") return Reply::Ok(Json::Compact({{"payload", Chapter()}}));
        // Saves overtake one another on the way, as they do on a real network.
        if (request.target.startsWith("story/1/save"))
            progress.saved = std::max(progress.saved, StepOf(request.JsonBody()));
        // A request for step/7/1.png counts as step 7. The maximum keeps the furthest step,
        // whatever order the requests come in.
        if (request.target.startsWith("step/"))
            progress.shown = std::max(progress.shown, request.target.section('/', 1, 1).toInt());
        return request.target.endsWith(".png") ? Reply::Picture({200, 200}) : Reply::Ok(R"({"payload": {}})");
    }

    Json::Value Chapter()
    {
        // A new start while the saves lag behind means that the game did not hand in its progress
        // first. The fault is stored for Kill to throw after the run.
        if (progress.saved < progress.shown)
            progress.fault = QString("Step %1 was shown, but the story was started again at step %2")
                                 .arg(progress.shown)
                                 .arg(progress.saved);
        // The start number goes into each picture address. Without it a picture kept from an
        // earlier run could be shown without a request, and shown would not rise.
        const int start = ++progress.starts;
        const auto address = [&](const char* kind, int index) {
            return Json::FromString(server.Url(QString("%1/%2/%3.png").arg(kind).arg(index).arg(start)));
        };
        // Puts 100 steps ahead of the last save, more than the 80 or so clicks that fit into the
        // longest watch.
        Json::Value chapter =
            LongChapter("classic", progress.saved + STEPS_PER_RUN, STEPS_PER_SEQUENCE, [&](int index) {
                return Json::Value{
                    {"media", {{"type", "images"}, {"params", {{"file", address("step", index)}}}}}};
            });
        for (int index = 0; index < PRELOADED_PICTURES; ++index)
            chapter["assets"]["objects"][0]["asset"]["files"][index]["url"] = address("object", index);
        Json::Value& cursor = chapter["infos"]["userData"]["chapters"][0];
        cursor["sequence_num"] = progress.saved / STEPS_PER_SEQUENCE + 1;
        cursor["dialog_num"] = progress.saved % STEPS_PER_SEQUENCE;
        return chapter;
    }

    static constexpr auto SIGN_IN = R"({
        "payload": {"token": "kill-token", "user": {"id": 1, "soft_currency": 100000},
                    "screens": {"homepage": {"widgets": [{"items": [{"id": 1, "title": "Endless"}]}]}}},
        "callbacks": [{"type": "screen", "data": {"ui": "story", "id": "1"}}]})";

    std::mutex mutex;
    Progress progress;
    // Declared last and so destroyed first, while the mutex and the progress that its handler uses
    // still exist.
    LoopbackServer server;
};

/// None when the file does not exist; throws when it is torn.
std::optional<Json::Value> ReadJson(const QString& path)
{
    const std::optional<QByteArray> content = Device::Storage::Read(path);
    try {
        return content ? std::optional(Json::Parse(*content)) : std::nullopt;
    } catch (const Json::Error& error) {
        throw Engine::Failure(path + ": " + error.what());
    }
}

} // namespace

void Kill(QRandomGenerator& random, int count)
{
    const QTemporaryDir home;
    WatchingServer server;
    for (int kill = 0; kill < count; ++kill) {
        QProcess finger;
        {
            GameProcess game("quillory", {"--api-url", server.Url()}, home.path());
            game.AwaitLine("join received");
            // 500 clicks 50 ms apart take 25 seconds, so the tapping outlasts the longest watch of
            // 4.
            finger.start("xdotool", QString("mousemove 225 700 click --repeat 500 --delay 50 1").split(' '));
            // Most often early, among the downloads; the first run is sure to get as far as playing.
            const QStringList log =
                game.Watch(kill == 0 ? 4000 : random.bounded(random.bounded(2) ? 500 : 2500));
            // Without this check a crash would pass for a kill.
            if (!game.IsRunning()) throw Engine::Failure("The game ended by itself:\n" + log.join('\n'));
        }
        finger.kill();
        finger.waitForFinished();

        // Only the parsing matters here: a missing file is fine, a torn one throws.
        ReadJson(home.filePath("data/quillory/res2/cached_files"));
        const std::optional<Json::Value> file = ReadJson(home.filePath("data/quillory/res2/local_save.json"));
        const WatchingServer::Progress seen = server.Seen();
        if (!seen.fault.isEmpty()) throw Engine::Failure(seen.fault);
        // With 12 shown, 10 on the server and 12 in the local file, all is kept; with 11 in the
        // file, one step is lost.
        if (std::max(seen.saved, file ? StepOf(*file) : 0) < seen.shown)
            throw Engine::Failure(QString("Step %1 was shown and is saved nowhere").arg(seen.shown));
    }
    if (server.Seen().shown == 0) throw Engine::Failure("No step was played, so nothing was shown");
    std::cout << server.Seen().shown << " steps played\n";
}

} // namespace Quillory::Faults
