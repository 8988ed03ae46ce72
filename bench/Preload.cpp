/*
 * Compares the game's time to preload a set of pictures with curl's time for the same set from the
 * same local server, and finds the longest time for which the game's event loop stood still.
 * MeasurePreload runs the two by turns, so that a change in the machine's load touches both. A
 * failed download throws, as its time would mean nothing.
 */
#include "bench/Bench.h"
#include "tests/support/Harness.h"
#include "ui/assets/AssetCache.h"

#include <QEventLoop>
#include <QProcess>

#include <thread>

namespace Quillory::Bench {
namespace {

using namespace Testing;

constexpr int RUNS = 5;
constexpr int PICTURES = 300;
constexpr int PICTURE_BYTES = 200 * 1000;
// Fetched one by one, 300 pictures would spend 15 s in this wait alone, so the totals show how
// well the downloads overlap.
constexpr std::chrono::milliseconds SERVER_TIME(50);

struct Preload {
    double milliseconds = 0;
    double longestHoldUp = 0;
};

/// A first launch, in real time.
Preload PreloadInGame(const QString& folderUrl)
{
    Harness files;
    const Application game(files.options, MakeFakeHost(files.phone), Engine::Clock::Drive::RealTime);
    files.Render();
    Helpers::AssetBatch pictures;
    for (int index = 1; index <= PICTURES; ++index) pictures.AddPicture(folderUrl + QString::number(index));

    Preload preload;
    QElapsedTimer sinceFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // The ticks need the event loop that runs below: if a handler blocks it for 40 ms, the next
    // tick reads about 40.
    frames.callOnTimeout(
        [&] { preload.longestHoldUp = std::max(preload.longestHoldUp, double(sinceFrame.restart())); });
    frames.start(1);
    sinceFrame.start();

    QEventLoop loop;
    preload.milliseconds = Milliseconds([&] {
        // exit(!success) makes exec return 0 on success and 1 on failure.
        Helpers::AssetCache::Instance()->EnqueueResAndWait(&loop, pictures,
                                                           [&](bool success) { loop.exit(!success); });
        if (loop.exec() != 0) throw Engine::Failure("A download failed");
    });
    // Counts the stretch after the last tick, which no further tick has closed.
    preload.longestHoldUp = std::max(preload.longestHoldUp, double(sinceFrame.elapsed()));
    return preload;
}

double PreloadWithCurl(const QString& folderUrl)
{
    const QTemporaryDir folder;
    // curl replaces #1 with the number from the range, so each picture gets its own file, and
    // --fail turns an HTTP error into a nonzero exit code. No shell runs in between, so the star
    // and the brackets reach curl unchanged.
    const QStringList arguments = {"--no-progress-meter",
                                   "--fail",
                                   "--noproxy",
                                   "*",
                                   "--parallel",
                                   "--parallel-immediate",
                                   "--output",
                                   folder.filePath("#1"),
                                   folderUrl + QString("[1-%1]").arg(PICTURES)};
    return Milliseconds([&] {
        if (QProcess::execute("curl", arguments) != 0) throw Engine::Failure("curl failed");
    });
}

} // namespace

Rows MeasurePreload()
{
    LoopbackServer server;
    server.Otherwise([body = QByteArray(PICTURE_BYTES, 'x')](const RecordedRequest&) {
        std::this_thread::sleep_for(SERVER_TIME);
        return Reply{.body = body, .contentType = "image/png"};
    });

    std::vector<double> game, curl;
    double longestHoldUp = 0;
    for (int run = 0; run < RUNS; ++run) {
        curl.push_back(PreloadWithCurl(server.Url()));
        const Preload preload = PreloadInGame(server.Url());
        game.push_back(preload.milliseconds);
        // The worst of all runs, not a median: one long hold-up is enough to miss the goal.
        longestHoldUp = std::max(longestHoldUp, preload.longestHoldUp);
    }
    const double ratio = Median(game) / Median(curl);
    return {{"preloading 300 pictures of 200 KB, 50 ms each",
             QString::asprintf("%.0f ms, %.2f×; longest hold-up %.0f ms", Median(game), ratio, longestHoldUp),
             QString::asprintf("curl: %.0f ms", Median(curl)), "at most 1.5×, none over 50 ms",
             ratio <= 1.5 && longestHoldUp <= 50}};
}

} // namespace Quillory::Bench
