/*
 * Exercises the engine layer: clock, routines, events, tweens, behaviours, scene and sprites. Most
 * tests move time by hand with Advance and compare a shared trace of texts, so both the order and
 * the absence of steps are checked. Step and Then are small routines that write to that trace, and
 * Probe does the same for behaviour hooks. The sprite tests compare pixels of screenshots instead.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Placement.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Tween.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class EngineLayer : public GameTest {
protected:
    // Hands over to a static routine, so that the owner, and not the fixture, is the first
    // argument that the coroutine sees.
    Task Step(const QObject* owner, QString name, double seconds)
    {
        return StepOf(owner, &trace, name, seconds);
    }

    // The body cannot use the unnamed owner; it is there for the coroutine's promise, which ties
    // the routine to that object's life. The name is taken by value because the routine still
    // reads it after the wait, when a caller's temporary would be gone.
    static Task StepOf(const QObject*, QStringList* trace, QString name, double seconds)
    {
        co_await Wait(seconds);
        // Thrown after the wait, so the failure arises in a resumed routine and not in the call
        // that started it.
        if (name == "fail") throw Failure("on purpose");
        trace->append(name);
    }

    // Owns the task that it waits for, so dropping this routine drops the inner one too. The trace
    // tells a normal end ("then") from a failure that arrived through the wait ("caught").
    static Task Then(const QObject*, Task first, QStringList* trace)
    {
        try {
            co_await first;
            trace->append("then");
        } catch (const Failure&) {
            trace->append("caught");
        }
    }

    QStringList trace;
    QObject owner;
};

/// Writes down every hook that it hears.
class Probe : public Behaviour {
public:
    Probe(QQuickItem* parent, QStringList& trace) : Behaviour(parent), trace(trace)
    {
        // No QML engine builds this object, so the constructor itself makes the two calls that an
        // engine would make. The trace is already bound by then, and the hooks reach this class's
        // overrides.
        classBegin();
        componentComplete();
    }
    using Behaviour::SetWantsFrames;
    int frames = 0;

private:
    void OnCreated() override { trace.append("created"); }
    void OnStarted() override { trace.append("started"); }
    void OnActivated() override { trace.append("on"); }
    void OnDeactivated() override { trace.append("off"); }
    void OnFrame() override { ++frames; }
    void OnApplicationPause(bool isPaused) override { trace.append(isPaused ? "paused" : "resumed"); }

    QStringList& trace;
};

TEST(RealTimeClock, WakesForEachCallThatIsDueBeforeAllOthers)
{
    const Clock clock(Clock::Drive::RealTime);
    QEventLoop loop;
    // Ends a loop that was never woken with code 1, so a broken clock fails the test instead of
    // hanging it.
    QTimer::singleShot(std::chrono::seconds(30), &loop, [&] { loop.exit(1); });
    for (int round = 0; round < 2; ++round) {
        Clock::After(&loop, 0, [&] { loop.exit(0); });
        ASSERT_EQ(loop.exec(), 0);
        // Stays pending into the second round, where a new call due at once must still wake the
        // clock first. A wake-up left set for this one would come long after the 30-second guard.
        Clock::After(&loop, 1000, [] {});
    }
}

TEST_F(EngineLayer, RoutinesResumeInTheOrderOfTheirTimesAndEndWithTheirOwners)
{
    auto shortLived = std::make_unique<QObject>();
    Step(&owner, "late", 50);
    Step(&owner, "early", 1);
    Then(&owner, Step(shortLived.get(), "orphan", 2), &trace);
    Advance(1.5);
    // At 1.5 the orphan, due at 2, is still waiting. Deleting its owner must end it, and the
    // routine waiting for it must write nothing either.
    shortLived.reset();
    Advance(48.4);
    EXPECT_THAT(trace, ElementsAre("early"));
    // The clock stood at 1.5 + 48.4 = 49.9, just short of the 50 that "late" waits for.
    Advance(0.1);
    EXPECT_THAT(trace, ElementsAre("early", "late"));
}

TEST_F(EngineLayer, ReplacingARoutineCancelsItWithWhatItWaitsFor)
{
    Routine routine;
    routine = Then(&owner, Step(&owner, "old", 1), &trace);
    // Assigning drops the first routine at time 0, before its inner step was due at 1, so neither
    // "old" nor a second "then" may appear.
    routine = Then(&owner, Step(&owner, "new", 2), &trace);
    Advance(3);
    EXPECT_THAT(trace, ElementsAre("new", "then"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(EngineLayer, AFailureReachesTheWaiterOrElseTheLogAndTheFrameGoesOn)
{
    Then(&owner, Step(&owner, "fail", 1), &trace);
    Advance(1);
    // The waiting routine caught this failure, so it counts as handled and stays out of the log.
    EXPECT_FALSE(Logged("on purpose"));

    // Three things fall due at the same moment and the first two fail; the third must still run.
    Step(&owner, "fail", 1);
    Clock::After(&owner, 1, [] { throw Failure("in a timer"); });
    Step(&owner, "after", 1);
    Advance(1);
    EXPECT_THAT(trace, ElementsAre("caught", "after"));
    EXPECT_TRUE(Logged("on purpose") && Logged("in a timer"));
    ForgetLog();
}

TEST_F(EngineLayer, AnEventMayBeChangedWhileItIsRaised)
{
    Event<int> event;
    QObject removed, added;
    auto gone = std::make_unique<QObject>();
    // While the event is being raised, this handler removes one later handler, deletes the owner
    // of another and adds a new one. The first raise gives only "once", so the added handler is
    // not heard until the second, which gives "2".
    event.AddOnce(&owner, [&](int) {
        trace.append("once");
        event.Remove(&removed);
        gone.reset();
        event.Add(&added, [&](int value) { trace.append(QString::number(value)); });
    });
    event.Add(&removed, [&](int) { trace.append("removed"); });
    event.Add(gone.get(), [&](int) { trace.append("gone"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(trace, ElementsAre("once", "2"));
}

TEST_F(EngineLayer, TweensFollowTheirEaseAndEndOnTheirTargets)
{
    QQuickItem* item = Create("Item { x: 10; y: 10 }");
    const QPointF rest = item->mapToScene({});
    Tween::Fade(item, 0, 1, QEasingCurve::InQuad);
    Tween::Move(item, {100, 200}, 1, QEasingCurve::Linear);
    double time = 0;
    Tween::Loop(item, 0.8, Tween::Looping::Yoyo, [&](double value) { time = value; });

    Advance(0.5);
    // Halfway through, the quadratic ease has covered 0.5 * 0.5 = 0.25 of the way from 1 to 0.
    EXPECT_NEAR(item->opacity(), 0.75, 1e-6);
    Advance(0.5);
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_EQ(item->mapToScene({}) - rest, QPointF(50, -100)) << "upwards, at half scale";
    // The loop turns round at 0.8; at time 1 it is 0.2 past the turn and has come back to 0.6.
    EXPECT_NEAR(time, 0.6, 1e-6);
}

TEST_F(EngineLayer, ABehaviourFollowsItsParentsAndIsDestroyedAtTheEndOfTheFrame)
{
    QQuickItem* parent = Create("Item { visible: false }");
    const QPointer probe = new Probe(parent, trace);
    probe->SetWantsFrames(true);
    Advance(1);
    // The probe has not been switched on yet, so it hears no pause, though it does hear the resume
    // further down.
    Scene::Instance()->SetPaused(true);
    EXPECT_THAT(trace, ElementsAre("created"));
    // Asks for the probe's own state, which a hidden parent does not change.
    EXPECT_TRUE(probe->IsActive());

    parent->setVisible(true);
    Advance(1);
    // One second brings about 60 frames, even though the scene is paused.
    EXPECT_NEAR(probe->frames, 60, 1);
    Scene::Instance()->SetPaused(false);
    // The probe is switched off at once but the object stays until the frame ends, so code that
    // still holds it in this frame finds it alive.
    Destroy(probe);
    EXPECT_THAT(trace, ElementsAre("created", "on", "started", "resumed", "off"));
    EXPECT_TRUE(probe);
    Advance(0);
    EXPECT_FALSE(probe);
}

TEST_F(EngineLayer, TheCanvasKeepsItsWidthInEveryWindow)
{
    // The width is always 900 and the height follows the window: 900 * 640 / 360 = 1600 and 900 *
    // 1000 / 450 = 2000. The wide window would give only 600, but the expected height stays at
    // 1600.
    const std::pair<QSize, double> heights[] = {{{360, 640}, 1600}, {{450, 1000}, 2000}, {{1200, 800}, 1600}};
    for (const auto& [window, height] : heights) {
        Resize(window);
        EXPECT_EQ(Scene::Instance()->Root()->size(), QSizeF(900, height));
    }
}

TEST_F(EngineLayer, ClosingTheWindowPausesBeforeItQuits)
{
    // Reads the quit flag at the moment of the pause, so the trace shows which came first.
    Scene::Instance()->OnPause.Add(&owner, [&](bool) { trace.append(phone.hasQuit ? "late" : "paused"); });
    Scene::Instance()->Window()->close();
    EXPECT_THAT(trace, ElementsAre("paused"));
    EXPECT_TRUE(phone.hasQuit);
}

TEST_F(EngineLayer, ASpriteIsDrawnCroppedRoundedAndGrayed)
{
    QImage halves(200, 100, QImage::Format_RGB32);
    halves.fill(Qt::red);
    // Paints the left 40 columns blue. Filling a square from a 200 by 100 picture cuts 50 columns
    // from each side when centred, so no blue may remain.
    for (int y = 0; y < 100; ++y) std::fill_n(reinterpret_cast<QRgb*>(halves.scanLine(y)), 40, 0xFF0000FF);
    Create("Rectangle { z: 200; width: 200; height: 200; color: 'white' }");
    QQuickItem* item = Create("SpriteItem { z: 201; width: 200; height: 200; radius: 60 }");
    item->setProperty("sprite", QVariant::fromValue(Sprite(halves)));

    // The window shows the canvas at half scale, so the 200-unit item covers 100 pixels: (2, 50)
    // is the middle of its left edge and (2, 2) lies outside the rounded corner.
    const QImage drawn = Screenshot();
    EXPECT_EQ(drawn.pixelColor(2, 50), Qt::red) << "the blue edge is cut off";
    EXPECT_EQ(drawn.pixelColor(2, 2), Qt::white);
    item->setProperty("grayscale", true);
    EXPECT_EQ(Screenshot().pixelColor(50, 50).saturation(), 0);
}

/// The mean difference of two pictures of one size, from 0 to 255.
double Difference(const QImage& one, const QImage& other)
{
    // The size is taken from the first picture, so the second must be at least as large, and both
    // need at least one pixel.
    double sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            sum +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    return sum / (3.0 * one.width() * one.height());
}

TEST_F(EngineLayer, ADrawingIsPlacedAsAPictureOfItWouldBe)
{
    // Each look combines a fill mode with a focus or a crop, since these decide which part of the
    // art lands where.
    const char* looks[] = {"fillMode: SpriteItem.Cover; focusY: 1", "fillMode: SpriteItem.Fit; focusY: 0",
                           "fillMode: SpriteItem.Stretch; crop: Qt.rect(0.25, 0.5, 0.5, 0.25)"};
    Create("Rectangle { z: 200; width: 900; height: 600; color: 'white' }");
    for (const char* look : looks) {
        SCOPED_TRACE(look);
        // The same art is shown twice side by side, once through the art property and once as a
        // ready sprite. Both must come out alike.
        QQuickItem* drawn =
            Create(QString("SpriteItem { z: 201; width: 400; height: 600; art: 'Art/night'; %1 }").arg(look));
        QQuickItem* picture =
            Create(QString("SpriteItem { z: 201; x: 450; width: 400; height: 600; %1 }").arg(look));
        picture->setProperty("sprite", QVariant::fromValue(Sprite::Packaged("Art/night")));

        const QImage shot = Screenshot();
        // Maps the item to window pixels, because the screenshot is smaller than the canvas.
        const auto area = [&](const QQuickItem* item) {
            return shot.copy(item->mapRectToScene(item->boundingRect()).toRect());
        };
        // Allows a small mean difference, as the two ways of drawing need not agree on every edge
        // pixel.
        EXPECT_LT(Difference(area(drawn), area(picture)), 3);
        // Both items go before the next look, or its screenshot would show the old ones beneath.
        delete drawn;
        delete picture;
    }
}

TEST_F(EngineLayer, APictureIsDrawnAgainWhenItComesBackToTheWindow)
{
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    Create("Rectangle { z: 200; width: 200; height: 200; color: 'white' }");
    QQuickItem* item = Create("SpriteItem { z: 201; width: 200; height: 200 }");
    item->setProperty("sprite", QVariant::fromValue(Sprite(red)));
    EXPECT_EQ(Screenshot().pixelColor(50, 50), Qt::red);

    QQuickItem* root = item->parentItem();
    // Without a parent the item leaves the window and loses its scene graph nodes, so the picture
    // has to be built anew on its return.
    item->setParentItem(nullptr);
    EXPECT_EQ(Screenshot().pixelColor(50, 50), Qt::white);
    item->setParentItem(root);
    EXPECT_EQ(Screenshot().pixelColor(50, 50), Qt::red);
}

} // namespace
} // namespace Quillory::Testing
