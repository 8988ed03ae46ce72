#include "tests/support/Harness.h"

#include "core/GameManager.h"
#include "platform/device/Http.h"
#include "platform/device/HttpExchange.h"
#include "platform/device/Storage.h"
#include "platform/engine/Sprite.h"
#include "ui/CustomCanvasSceneObject.h"

#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <mutex>

// The font and graphics libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libglib\n";
}
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace Quillory::Testing {
namespace {

using Engine::Clock;
using Engine::Scene;

std::mutex logMutex;
QStringList logLines;

void Record(QtMsgType type, const QMessageLogContext&, const QString& line)
{
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("QUILLORY_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    const std::lock_guard lock(logMutex);
    logLines.append(line);
}

QQuickWindow* Window()
{
    return Scene::Instance()->Window();
}

QPoint InWindow(QPointF fraction)
{
    return QPointF(fraction.x() * Window()->width(), fraction.y() * Window()->height()).toPoint();
}

void Collect(QQuickItem* item, const QString& nameOrText, QList<QQuickItem*>& found)
{
    if (!item->isVisible()) return;
    if (item->objectName() == nameOrText || item->property("text") == nameOrText) found.prepend(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) Collect(child, nameOrText, found);
}

/// Not that of boundingRect(), which for an empty input field is a sliver at its left edge.
QPointF MiddleOf(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

/// Centres the item, as far as they allow, in each scrolling view around it.
void ScrollIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QPointF offset = item->mapToItem(view, MiddleOf(item)) - view->boundingRect().center();
        const auto scroll = [view](const char* position, double by, const char* content, double shown) {
            const double end = std::max(0.0, view->property(content).toDouble() - shown);
            view->setProperty(position, std::clamp(view->property(position).toDouble() + by, 0.0, end));
        };
        scroll("contentX", offset.x(), "contentWidth", view->width());
        scroll("contentY", offset.y(), "contentHeight", view->height());
    }
}

} // namespace

void Harness::UseHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

Harness::Harness() : options{.apiUrl = server.Url(), .startWithSplash = false}
{
    options.replaceServices = [this](Services::Suite& suite) {
        if (!options.localServices && options.push.isEmpty() && options.link.isEmpty())
            services.Install(suite);
    };
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
    ForgetLog();
    qInstallMessageHandler(Record);
}

Harness::~Harness()
{
    Kill();
    qInstallMessageHandler(nullptr);
}

void Harness::Launch()
{
    Kill();
    phone.hasQuit = false;
    game.emplace(options, MakeFakeHost(phone), Clock::Drive::ByHand);
    QCoreApplication::processEvents();
}

void Harness::Kill()
{
    game.reset();
    // What was held for the game that has gone must not count as held for the next.
    server.Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::SignIn(const QString& payload)
{
    Json::Value document = {
        {"token", TOKEN},
        {"user", {{"id", 7}, {"udid", "test-device"}, {"soft_currency", 1000}, {"hard_currency", 100}}}};
    document.merge_patch(Json::Parse(payload));
    AppData::RootObject reply;
    Json::Read(document, reply.payload);
    GameManager::GetGameData().CacheAppData(reply);
    GameManager::Instance()->RefreshUserData(reply.payload->user, reply.payload->token);
}

void Harness::Advance(double seconds)
{
    const double end = Clock::Now() + seconds;
    do Step(end);
    while (Clock::Now() < end);
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    const double end = Clock::Now() + seconds;
    FinishRequests();
    while (!condition()) {
        if (Clock::Now() >= end) return false;
        Step(end);
    }
    return true;
}

void Harness::Step(double limit)
{
    FinishRequests();
    const Device::Http* http = Device::Http::Instance();
    const int completed = http->Completed();
    const int hangUps = server.HangUpCount();

    Clock::Instance()->StepTowards(limit);

    // Every request that was waiting was held by the server, and only a time-out ends one on the clock; its
    // reply will never be sent. The server learns that only once Qt's network thread has closed the
    // connection, and until then it would count a reply as held that nothing waits for.
    const int timedOut = http->Completed() - completed;
    if (timedOut > 0)
        WaitFor([&] { return server.HangUpCount() >= hangUps + timedOut; },
                "A request that timed out is still held");
    FinishRequests();
}

void Harness::FinishRequests()
{
    WaitFor(
        [this] {
            // A GET that the server holds has gone out, and the game is told so a moment later; until then
            // its shorter time-out to go out would be the one to run.
            const Device::Http* http = Device::Http::Instance();
            return Engine::DecodingInPool() == 0 && http->Pending() <= server.HeldCount() &&
                   (http->Pending() == 0 || std::ranges::none_of(http->findChildren<Device::HttpExchange*>(
                                                                     Qt::FindDirectChildrenOnly),
                                                                 &Device::HttpExchange::IsGetGoingOut));
        },
        "A request or a decoding neither completes nor is held");
}

void Harness::WaitFor(const std::function<bool()>& isDone, const char* failure)
{
    const QDeadlineTimer patience(std::chrono::seconds(60));
    while (true) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (isDone()) return;
        if (patience.hasExpired()) throw Engine::Failure(failure);
        // The server's threads cannot wake this one when they start or stop holding a reply.
        QTimer wake;
        wake.start(2);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QList<QQuickItem*> Harness::FindAll(const QString& nameOrText) const
{
    QList<QQuickItem*> found;
    Collect(Scene::Instance()->Root(), nameOrText, found);
    return found;
}

void Harness::Click(QQuickItem* item)
{
    if (!item) throw Engine::Failure("There is no item to click");
    // It has no size: it only supplies the text of what it stands in.
    if (item->inherits("Quillory::Localization::LocalizedLabel")) item = item->parentItem();
    Render();
    ScrollIntoView(item);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, item->mapToScene(MiddleOf(item)).toPoint());
}

void Harness::Click(const QString& nameOrText)
{
    QQuickItem* item = Find(nameOrText);
    if (!item) throw Engine::Failure("Nothing named \"" + nameOrText + "\" is shown");
    Click(item);
}

void Harness::ClickAt(QPointF point)
{
    Render();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(point));
}

void Harness::Drag(QPointF from, QPointF to)
{
    constexpr int STEPS = 10;
    Render();
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(from));
    for (int step = 1; step <= STEPS; ++step)
        QTest::mouseMove(Window(), InWindow(from + (to - from) * step / STEPS));
    // Released after a rest, so that nothing glides on by Qt's own clock.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(to), 500);
}

void Harness::Type(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void Harness::PressBack()
{
    QTest::keyClick(Window(), Qt::Key_Escape);
}

void Harness::Resize(QSize size)
{
    Window()->resize(size);
    QCoreApplication::processEvents();
}

QQuickItem* Harness::Create(const QString& qml)
{
    QString source = "import QtQuick\n";
    for (const char* module : {"Platform", "Core", "UI", "Integrations", "Store", "Story", "Screens"})
        source += QString("import Quillory.%1\n").arg(module);
    QQmlComponent layout(Scene::Instance()->QmlEngine());
    layout.setData((source + qml).toUtf8(), QUrl("qrc:/Test.qml"));
    if (layout.isError()) throw Engine::Failure(layout.errorString());
    return Engine::Instantiate(&layout, Scene::Instance()->Root());
}

UI::CustomCanvasSceneObject* Harness::CreatePage()
{
    return qobject_cast<UI::CustomCanvasSceneObject*>(Create("CustomCanvasSceneObject { Item {} }"));
}

void Harness::Render()
{
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(Window(), &update);
}

QImage Harness::Screenshot()
{
    return Window()->grabWindow();
}

QStringList Harness::LogLines() const
{
    const std::lock_guard lock(logMutex);
    return logLines;
}

void Harness::ForgetLog()
{
    const std::lock_guard lock(logMutex);
    logLines.clear();
}

QStringList Harness::Complaints() const
{
    return LogLines().filter("qrc:/") + LogLines().filter("Unhandled failure");
}

QString Harness::DataPath(const QString& relative)
{
    return Device::Storage::PersistentDataPath() + '/' + relative;
}

// Files are replaced by way of a draft beside them.
void Harness::FillDiskFor(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::link("/dev/full", path + ".tmp");
}

} // namespace Quillory::Testing
