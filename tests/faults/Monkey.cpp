/*
 * Plays the game at random against a server that loses, holds and reorders replies. Calls go to
 * the server inside the Harness, whose handler, Answer, either spoils them or relays them to the
 * SampleServer behind it. Input makes one move and lets some time pass. Every 250 moves and after
 * the last one, Check stops the mischief, releases what is held and requires an unblocked screen,
 * a log without complaints and, unless the splash screen is up, an empty callback queue.
 */
#include "core/Shell.h"
#include "platform/engine/Behaviour.h"
#include "tests/faults/Faults.h"
#include "tests/support/Harness.h"
#include "tests/support/SampleServer.h"
#include "ui/BackStackManager.h"

#include <QQuickWindow>

#include <atomic>
#include <iostream>
#include <mutex>

namespace Quillory::Faults {
namespace {

using namespace Testing;
using Engine::Scene;
using UI::BackStackManager;

constexpr int INPUTS_PER_CHECK = 250;
/// Fewer than the connections that calls have, so that no call waits unseen behind the held ones.
constexpr int MAX_HELD = 3;

class MonkeyRun {
public:
    // Answer has a generator of its own, guarded by the mutex, so that the number of requests does
    // not shift the sequence from which the moves are drawn.
    explicit MonkeyRun(QRandomGenerator& random) : random(random), mischief(random.generate())
    {
        const QString origin = game.server.Url().chopped(1);
        game.server.Otherwise(
            [this, origin](const RecordedRequest& request) { return Answer(request, origin); });
        game.options.apiUrl = origin + upstream.ApiPath();
        game.options.startWithSplash = true;
        game.options.localServices = true;
        Launch();
    }

    ~MonkeyRun() { game.Kill(); }

    void Input()
    {
        const int dice = random.bounded(100);
        if (dice < 40)
            game.ClickAt(RandomPoint());
        else if (dice < 83)
            PressSomeButton();
        else if (dice < 90)
            game.PressBack();
        else if (dice < 94)
            game.Drag(RandomPoint(), RandomPoint());
        else if (dice < 96)
            game.Type("a@b.example");
        else if (dice < 98)
            Scene::Instance()->SetPaused(random.bounded(2));
        else
            Scene::Instance()->SetFocused(random.bounded(2));

        // Listed twice means twice as likely: two of nine moves are followed by no pause at all.
        static constexpr double PAUSES[] = {0, 0, 0.02, 0.1, 0.25, 0.25, 0.6, 0.6, 2};
        game.Advance(Pick(random, PAUSES));
        // Letting the newest reply go first is what makes replies overtake older ones.
        if (random.bounded(4) == 0) game.server.ReleaseNewest();
        if (game.phone.hasQuit) Launch();
        // QML adds a suffix such as _QMLTYPE_12 to the class name, so the part before the first
        // underscore names the screen.
        if (const auto* top = BackStackManager::Instance()->PeekScene())
            ++inputsByScreen[QString(top->metaObject()->className()).section('_', 0, 0)];
    }

    /// Lets everything end, and then nothing may be left in the player's way.
    void Check()
    {
        // From here on Answer draws no more faults, but replies can still be held from before.
        // Releasing them may lead to new calls, hence two rounds of waiting.
        isCalm = true;
        for (int retry = 0; retry < 2; ++retry) {
            game.server.Release();
            game.Advance(6);
        }
        BackStackManager* stack = BackStackManager::Instance();
        Require(game.WaitUntil([=] { return !stack->IsUIBlocked(); }, 1), "The blocker was left on");
        Require(game.Complaints().isEmpty(), game.Complaints().join('\n'));

        // A sign-in that fails for good stays on the splash screen.
        if (Shell::Instance()->IsSplashOnTop())
            Launch();
        else
            RequireQueueToDrain(stack);
        game.ForgetLog();
        game.server.ForgetRequests();
        isCalm = false;
    }

    std::map<QString, int> inputsByScreen;

private:
    void Launch()
    {
        // Now and then another player, with the first day's gifts and balances.
        if (random.bounded(4) == 0) game.phone.identifier = QString::number(random.generate());
        game.server.Release();
        game.Launch();
        game.Resize({270, 480});
    }

    Reply Answer(const RecordedRequest& request, const QString& origin)
    {
        // The lock covers only the draw, so that a slow Relay does not hold up other requests.
        std::unique_lock lock(mutex);
        const int dice = isCalm ? 100 : mischief.bounded(100);
        lock.unlock();
        // Draws 0 to 2 are lost before the upstream server sees them, and 3 and 4 get a 503. 5 to
        // 7 are carried out and only then lost, so a retry repeats a call that took effect. 8 to
        // 34 are held while fewer than three are; the rest pass, as do all when isCalm sets 100.
        if (dice < 3) return {.fault = Fault::DropConnection};
        if (dice < 5) return {.status = 503};

        Reply reply = upstream.Relay(request, origin);
        if (dice < 8)
            reply.fault = Fault::DropConnection;
        else if (dice < 35 && game.server.HeldCount() < MAX_HELD)
            reply.fault = Fault::Hold;
        return reply;
    }

    QPointF RandomPoint() { return {random.generateDouble(), random.generateDouble()}; }

    /// One of the topmost buttons is as likely as one of all the rest, which mostly lie under something.
    void PressSomeButton()
    {
        QList<QQuickItem*> buttons = Engine::FindInChildren<QQuickItem>(Scene::Instance()->Root());
        buttons.removeIf([](const QQuickItem* item) {
            return !item->isVisible() || !item->inherits("QQuickAbstractButton");
        });
        // Half of the time only buttons in front remain: those in the last modal screen, or in the
        // top screen when it has none.
        if (const auto* top = BackStackManager::Instance()->PeekScene(); top && random.bounded(2)) {
            const QQuickItem* front = top->arrModalScreens.isEmpty() ? top : top->arrModalScreens.last();
            buttons.removeIf([front](const QQuickItem* item) { return !front->isAncestorOf(item); });
        }
        // Pick needs at least one element to draw from.
        if (buttons.isEmpty())
            game.ClickAt(RandomPoint());
        else
            game.Click(Pick(random, buttons));
    }

    /// Going back must bring every waiting callback to light.
    void RequireQueueToDrain(BackStackManager* stack)
    {
        const auto isDrained = [=] {
            return !stack->IsCallbackPopupOpen() && stack->WaitingCallbacks() == 0;
        };
        // The limit of 100 turns a queue that does not empty into a reported fault instead of an
        // endless loop.
        for (int press = 0; press < 100 && !isDrained(); ++press) {
            game.PressBack();
            game.Settle();
        }
        Require(isDrained(), "The callback queue is stuck");
    }

    void Require(bool holds, const QString& fault) const
    {
        if (!holds)
            throw Engine::Failure(fault + "\nThe log ends:\n" + game.LogLines().join('\n').right(3000));
    }

    QRandomGenerator& random;
    std::mutex mutex;
    QRandomGenerator mischief;
    std::atomic<bool> isCalm = false;
    SampleServer upstream;
    // Declared last and so destroyed first: its server calls Answer, which uses the members above.
    Harness game;
};

} // namespace

void Monkey(QRandomGenerator& random, int count)
{
    MonkeyRun run(random);
    for (int input = 1; input <= count; ++input) {
        run.Input();
        if (input % INPUTS_PER_CHECK == 0 || input == count) run.Check();
    }
    for (const auto& [screen, inputs] : run.inputsByScreen)
        std::cout << qPrintable(screen) << ' ' << inputs << "; ";
    std::cout << '\n';
}

} // namespace Quillory::Faults
