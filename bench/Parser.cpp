/*
 * Measures how many taps a second the story parser handles in a short and in a long chapter, to
 * show whether a step costs more as the chapter grows. MeasureParser runs the registered benchmark
 * with StepsPerSecond as its reporter, which keeps the medians instead of printing them.
 */
#include "bench/Bench.h"
#include "story/engine/StoryParser.h"
#include "tests/support/LongChapter.h"

#include <benchmark/benchmark.h>

namespace Quillory::Bench {
namespace {

// The same for both chapters, so they differ in their number of sequences: 2 against 200.
constexpr int DIALOGS_PER_SEQUENCE = 50;

void ParserStep(benchmark::State& state)
{
    const int dialogs = int(state.range(0));
    Json::Value chapter = Testing::LongChapter("classic", dialogs, DIALOGS_PER_SEQUENCE, Testing::SpokenLine);
    chapter["assets"] = Json::Parse(R"({
        "actors": [{"id": "1", "asset": {"path_root": "http://host/", "files": [{"key": "stay", "url": "a.png"}]}}],
        "backgrounds": [{"title": "place", "asset": {"path_root": "http://host/", "files": [{"key": "day", "url": "b.png"}]}}]})");
    // The last line leads back to the first, so one parser serves for any number of steps.
    chapter["scenario"]["sequences"].back()["plans"][0]["dialogs"].back()["display"][0]
                                                                         ["onclick"] = Json::Parse(
        R"([{"action": "goto", "params": {"chapter": "long", "sequence": 1, "plan": 1, "actor": "none"}}])");

    Story::StoryParser parser(chapter);
    for ([[maybe_unused]] const auto step : state) parser.ProcessTap([] {});
    if (parser.IsChapterCompleted())
        throw Engine::Failure("The chapter ended, so its steps were not measured");
}
// MeasureParser reads the medians in the order of these arguments: 100 dialogs at 0, 10,000 at 1.
BENCHMARK(ParserStep)->Arg(100)->Arg(10'000)->Repetitions(5);

class StepsPerSecond : public benchmark::BenchmarkReporter {
public:
    std::vector<double> medians;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Repetitions are reported singly and as several aggregates, of which only the median is
        // kept. Its time is in nanoseconds: 2,000 ns a step make 500,000 steps a second.
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians.push_back(1e9 / run.GetAdjustedRealTime());
    }
};

} // namespace

Rows MeasureParser()
{
    StepsPerSecond speeds;
    benchmark::RunSpecifiedBenchmarks(&speeds, "ParserStep");
    const double shortChapter = speeds.medians.at(0), longChapter = speeds.medians.at(1);
    // minmax returns references, so it needs named values and not temporaries. The ratio is at
    // least 1 whichever chapter is faster.
    const auto [slower, faster] = std::minmax(shortChapter, longChapter);
    return {{"parser steps a second, 10,000 dialogs",
             QString::asprintf("%.0f, %.2f× apart", longChapter, faster / slower),
             QString::asprintf("100 dialogs: %.0f", shortChapter), "300,000, within 1.2×",
             slower >= 300'000 && faster / slower <= 1.2}};
}

} // namespace Quillory::Bench
