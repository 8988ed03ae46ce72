#pragma once

#include "app/Application.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LoopbackServer.h"

#include <QQuickItem>
#include <QTemporaryDir>

namespace Quillory::UI {
class CustomCanvasSceneObject;
}

namespace Quillory::Testing {

/// A fresh installation of the real game, on a clock that is driven by hand.
///
/// The network and the decoding of pictures take no game time: the clock moves only once every request has
/// completed or is held by the server, and every picture that is being decoded is done. So nothing here
/// sleeps, and nothing depends on how fast the machine is.
class Harness {
public:
    /// Call before the QGuiApplication is made.
    static void UseHeadlessPlatform();

    Harness();
    ~Harness();

    FakePhone phone;
    /// The outside services. A launch with `localServices`, a `push` or a `link`, or without
    /// `replaceServices`, gets the desktop's own instead.
    FakeServices services;
    LoopbackServer server;
    /// Read by Launch(). At first: the loopback server as the API, and no splash screen.
    LaunchOptions options;

    /// Starts the game; a game that is running is ended first, as if killed. Its files stay.
    void Launch();
    void Kill();

    /// Takes a user, a token and a sign-in document without asking any server. `payload` is merged into a
    /// document with nothing but user 7, who has 1000 soft and 100 hard currency, and the token TOKEN.
    void SignIn(const QString& payload = "{}");
    static constexpr auto TOKEN = "test-token-4f9a";

    /// Runs the frames of that many seconds.
    void Advance(double seconds);
    /// Long enough for a request to be answered and a transition to end.
    void Settle() { Advance(0.5); }
    /// Runs frames until the condition holds; false when it still does not after `seconds` of game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    /// The visible items with that objectName or that `text`, the one drawn last first.
    QList<QQuickItem*> FindAll(const QString& nameOrText) const;
    QQuickItem* Find(const QString& nameOrText) const { return FindAll(nameOrText).value(0); }
    bool Shows(const QString& nameOrText) const { return Find(nameOrText) != nullptr; }

    /// A real click on the middle of the item, scrolled into view first. Whatever covers it gets the click.
    void Click(QQuickItem* item);
    /// The same; throws when nothing of that name or text is shown.
    void Click(const QString& nameOrText);
    /// Points are fractions of the window's size.
    void ClickAt(QPointF point);
    void Drag(QPointF from, QPointF to);
    void Type(const QString& text);
    void PressBack();
    void Resize(QSize size);

    /// An item made from QML, which may use QtQuick and all the game's modules, at the root of the scene.
    QQuickItem* Create(const QString& qml);
    /// An empty page, for the screens under test to open over.
    UI::CustomCanvasSceneObject* CreatePage();
    /// Lays the scene out and draws what has changed.
    void Render();
    QImage Screenshot();

    /// Every line logged so far, Qt's own included. Set QUILLORY_TEST_LOG to have them printed too.
    QStringList LogLines() const;
    bool Logged(const QString& part) const { return !LogLines().filter(part).isEmpty(); }
    void ForgetLog();
    /// What QML complained of, and failures that nothing but the engine caught.
    QStringList Complaints() const;

    /// A path under the persistent-data folder.
    static QString DataPath(const QString& relative = {});
    QString ScratchPath(const QString& relative) const { return home.filePath(relative); }
    /// Makes the next write of that file fail as on a full disk.
    static void FillDiskFor(const QString& path);

private:
    void FinishRequests();
    /// Lets the network threads and the pool work, on no game time, until `isDone`; throws after a minute.
    void WaitFor(const std::function<bool()>& isDone, const char* failure);
    void Step(double limit);

    QTemporaryDir home;
    std::optional<Application> game;
};

} // namespace Quillory::Testing
