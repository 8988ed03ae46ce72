/*
 * Plays long chapters in the real game, inside this process, to measure memory growth, the delay
 * from a tap to its line, and the cost of a step in a long chat. Each measurement builds its own
 * Reader, which serves the chapter and its pictures, launches the game and opens the story. A tap
 * moves the story one line on, so RequireLine can show afterwards that no tap was lost: the line's
 * number must equal the taps made.
 */
#include "bench/Bench.h"
#include "story/bubbles/TextTypewriterEffect.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "tests/support/Harness.h"
#include "tests/support/LongChapter.h"
#include "ui/BackStackManager.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace Quillory::Bench {
namespace {

using namespace Testing;
using Engine::Clock;

/// The real game in a long chapter of spoken lines. It draws with the software renderer.
class Reader : public Harness {
public:
    Reader(const char* mode, int dialogsPerSequence)
    {
        Json::Value chapter = LongChapter(mode, 2500, dialogsPerSequence, SpokenLine);
        const auto asset = [this](const char* variant, QSize size) {
            const Json::Value file = {{"key", variant},
                                      {"url", Json::FromString(server.ServePicture(variant, size))}};
            return Json::Value{{"files", Json::Value::array({file})}};
        };
        chapter["assets"]["actors"][0] = {{"id", "1"}, {"asset", asset("stay", {560, 1000})}};
        chapter["assets"]["backgrounds"][0] = {{"title", "place"}, {"asset", asset("day", {880, 1200})}};
        // The pictures are served first, since the chapter holds their addresses, and this reply
        // must stand before the story is opened.
        server.On("story/1/play", Reply::Ok(Json::Compact({{"payload", chapter}})));

        Launch();
        SignIn(R"({"user": {"soft_currency": 1000000}})");
        UI::BackStackManager::Instance()->PushScene(Assets::Scripts::GamePlay::ChapterTitleCanvas::Instance(),
                                                    true, {"1", "Story", "1", "Chapter"});
        Advance(5);
    }

    void Tap() { ClickAt({0.5, 0.4}); }

    /// Taps, lets the next line appear in full, and draws it.
    void ReadOn()
    {
        Tap();
        Advance(1.5);
        Render();
        // The harness's own records would otherwise grow with the steps and be measured as the
        // game's memory.
        server.ForgetRequests();
        ForgetLog();
    }

    void RequireLine(int index) const
    {
        if (!Shows(QString("Line %1, Robin, and the tide is still rising.").arg(index)))
            throw Engine::Failure(QString("The story is not at line %1").arg(index));
    }

    void ShowAndClosePopup()
    {
        Base::Callback popup{"message", Base::Data{.ui = "popup", .title = "Title", .message = "Message"}};
        popup.data->image = server.Url("day");
        popup.data->buttons = {"vertical",
                               {{.ui = {"rounded"}, .title = "Done", .actions = {{"close", 0, "self"}}}}};
        UI::BackStackManager::Instance()->AddCallbackList({popup});
        // The popup must be on the screen before its button can be clicked, and gone before the
        // next tap.
        Settle();
        Click("Done");
        Settle();
    }
};

// Leaves the story 15 lines further on, which callers must count. The median is the 8th of the
// sorted costs, so a rare slow step does not move it.
double MedianStepCost(Reader& chat)
{
    std::vector<double> costs;
    for (int step = 0; step < 15; ++step) costs.push_back(Milliseconds([&] { chat.ReadOn(); }));
    return Median(costs);
}

} // namespace

Rows MeasureLongSession()
{
    Reader reader("classic", 100);
    const auto play = [&](int popups) {
        for (int popup = 0; popup < popups; ++popup) {
            for (int step = 0; step < 10; ++step) reader.ReadOn();
            reader.ShowAndClosePopup();
        }
        // Each reading follows a collection of QML's garbage, so that neither counts what is to be freed.
        Engine::Scene::Instance()->QmlEngine()->collectGarbage();
        return ResidentMegabytes(QCoreApplication::applicationPid());
    };
    const double before = play(11);
    const double growth = play(200) - before;
    reader.RequireLine(2110);
    return {{"memory over 2,000 steps and 200 popups", QString::asprintf("%+.1f MB", growth),
             QString::asprintf("before: %.0f MB", before), "under 5 MB more", growth < 5}};
}

Rows MeasureTap()
{
    constexpr int TAPS = 100;
    Reader reader("classic", 2500);
    const auto isTyping = [] {
        const auto typewriters =
            Engine::FindInChildren<TypeWriter::TextTypewriterEffect>(Engine::Scene::Instance()->Root());
        return std::ranges::any_of(typewriters,
                                   [](auto* effect) { return effect->isVisible() && effect->IsTyping(); });
    };

    std::vector<double> delays;
    for (int tap = 0; tap < TAPS; ++tap) {
        // Draws what is still pending, so that it is not charged to the tap.
        reader.Render();
        const double start = Clock::Now();
        const double work = Milliseconds([&] {
            reader.Tap();
            if (!reader.WaitUntil(isTyping, 1)) throw Engine::Failure("The tap began no line");
            reader.Render();
        });
        // Adds the real time that the work took to the time that passed on the game's clock
        // meanwhile: 6 ms of work and 0.016 s on that clock make 22 ms.
        delays.push_back(work + 1000 * (Clock::Now() - start));
        // Lets the line finish, so that the next tap's wait cannot be met by this one's typing.
        reader.Advance(1.5);
    }
    reader.RequireLine(TAPS);
    // The goal binds the slowest tap, not the median. With frames of 1/60 s the limit would be
    // 33.3 ms.
    const double twoFrames = 2000 * Clock::FRAME, slowest = std::ranges::max(delays);
    return {{"a tap to its next line drawn, device save included",
             QString::asprintf("%.1f ms; slowest of %d: %.1f ms", Median(delays), TAPS, slowest),
             QString::asprintf("two frames: %.1f ms", twoFrames), "within two frames", slowest <= twoFrames}};
}

Rows MeasureChat()
{
    Reader chat("chat", 2500);
    for (int step = 0; step < 10; ++step) chat.ReadOn();
    const double early = MedianStepCost(chat);
    for (int step = 25; step < 1000; ++step) chat.ReadOn();
    chat.RequireLine(1000);
    const double late = MedianStepCost(chat);
    return {{"a step in a chat of 1,000 messages", QString::asprintf("%.1f ms, %.2f×", late, late / early),
             QString::asprintf("at 10 messages: %.1f ms", early), "at most 2×", late / early <= 2}};
}

} // namespace Quillory::Bench
