/*
 * Times the game's launch and weighs its memory against the bare window's, then checks what a
 * still home page costs. MeasureLaunch warms the cache with one launch, then starts both programs
 * by turns in the same home folder and gives each to its own Samples. The last game process,
 * settled by then, goes on to MeasureStillness. The figures come from /proc, so this needs Linux.
 */
#include "bench/Bench.h"
#include "platform/device/Storage.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SampleServer.h"

#include <QTemporaryDir>

#include <unistd.h>

namespace Quillory::Bench {
namespace {

using Testing::GameProcess;

constexpr int RUNS = 7;
constexpr int SETTLING_MILLISECONDS = 1000;
constexpr int STILL_MILLISECONDS = 5000;
constexpr auto FRAME_LINE = "frame rendered";
/// How Qt reports a render that it skips because the window is not ready yet: nothing is drawn or shown.
constexpr auto SKIPPED_RENDER = "frame rendered in 0ms, sync=0, render=0, swap=0";
const QStringList LOG_FRAMES = {"QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true"};

QByteArrayList ProcessFigures(qint64 processId, const char* file)
{
    return Device::Storage::Read(QString("/proc/%1/%2").arg(processId).arg(file)).value().split(' ');
}

double ProcessorMilliseconds(qint64 processId)
{
    const QByteArrayList stat = ProcessFigures(processId, "stat");
    // Entries 13 and 14 are user and system time in clock ticks: at 100 ticks a second, 30 and 20
    // make 500 ms. Splitting at spaces finds them only while the program's name, the second entry,
    // has no space.
    return (stat[13].toDouble() + stat[14].toDouble()) * 1000 / double(sysconf(_SC_CLK_TCK));
}

struct Samples {
    std::vector<double> launch, memory;

    /// From the start to the first frame that is drawn.
    void Take(GameProcess& program)
    {
        while (program.AwaitLine(FRAME_LINE).contains(SKIPPED_RENDER)) {
        }
        // Read before the settling wait, which would otherwise count as launch time.
        launch.push_back(program.MillisecondsSinceStart());
        program.Watch(SETTLING_MILLISECONDS);
        memory.push_back(ResidentMegabytes(program.Id()));
    }
};

Row MeasureStillness(GameProcess& game)
{
    const double before = ProcessorMilliseconds(game.Id());
    // A render that Qt skips would count as a frame here, since its line matches too.
    const int frames = int(game.Watch(STILL_MILLISECONDS).filter(FRAME_LINE, Qt::CaseInsensitive).size());
    // Processor time over elapsed time: 50 ms within the 5000 ms is 1%, which already misses the
    // goal.
    const double load = 100 * (ProcessorMilliseconds(game.Id()) - before) / STILL_MILLISECONDS;
    return {"a still screen, for 5 s", QString::asprintf("%d frames, %.1f%% of a core", frames, load), "",
            "no frame, under 1%", frames == 0 && load < 1};
}

} // namespace

double ResidentMegabytes(qint64 processId)
{
    return ProcessFigures(processId, "statm")[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Rows MeasureLaunch()
{
    const QTemporaryDir home;
    const Testing::SampleServer server;
    const QStringList arguments = {"--api-url", server.ApiUrl()};
    // The first launch fills the cache.
    GameProcess("quillory", arguments, home.path()).Watch(STILL_MILLISECONDS);

    Samples bare, game;
    Row stillness;
    for (int run = 1; run <= RUNS; ++run) {
        {
            // The inner block destroys the window's GameProcess before the game's is made.
            GameProcess window("quillory-bare-window", {}, home.path(), LOG_FRAMES);
            bare.Take(window);
        }
        GameProcess program("quillory", arguments, home.path(), LOG_FRAMES);
        // Frames drawn before the home page must not end the wait in Take.
        program.AwaitLine("@Home shown at");
        game.Take(program);
        if (run == RUNS) stillness = MeasureStillness(program);
    }

    const double ratio = Median(game.launch) / Median(bare.launch);
    const double extra = Median(game.memory) - Median(bare.memory);
    return {{"launch to the home page drawn, cache warm",
             QString::asprintf("%.0f ms, %.2f×", Median(game.launch), ratio),
             QString::asprintf("bare window: %.0f ms", Median(bare.launch)), "at most 2×", ratio <= 2},
            {"memory on the home page", QString::asprintf("%.0f MB, %.0f more", Median(game.memory), extra),
             QString::asprintf("bare window: %.0f MB", Median(bare.memory)), "at most 60 MB more",
             extra <= 60},
            stillness};
}

} // namespace Quillory::Bench
