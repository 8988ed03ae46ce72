#pragma once

#include "platform/device/Host.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"

#include <QHash>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

class QQuickWindow;

namespace Engine {

/// The running application: its window, its clock, the tree of items and the services. All end with it.
class Scene : public QObject, public Single<Scene> {
    Q_OBJECT

public:
    static constexpr double CANVAS_WIDTH = 900;
    /// A window that is too flat for this gets bars at its sides.
    static constexpr double MIN_CANVAS_HEIGHT = 1600;

    /// The layout that a scene shows first, and every module that the packaged layouts import.
    struct FirstScene {
        QString layout;
        QStringList modules;
    };

    /// The modules are imported at once, and the first layout's types then load in the background while the
    /// window is set up. A module that is not named is imported when a layout needs it, which holds the
    /// background up until the window is ready.
    Scene(std::unique_ptr<Device::Host> host, Clock::Drive drive, const FirstScene& first = {});
    ~Scene() override;

    /// Fills the canvas with the first scene and shows the window.
    void Load(QQmlComponent* firstScene);

    /// A packaged layout, such as "Quillory/App/MainScene.qml". Throws when it does not compile.
    QQmlComponent* Template(const QString& path);

    QQuickWindow* Window() const { return window.get(); }
    QQmlEngine* QmlEngine() const { return qml.get(); }
    /// The root item of the first scene: the parent of all screens.
    QQuickItem* Root() const;
    /// The window's size in pixels.
    QSize ScreenSize() const;
    /// Device pixels per canvas unit.
    double PixelsPerUnit() const;

    /// Pauses the application and ends it.
    void Quit();

    /// Makes `service` end with the scene, after every item.
    void Adopt(QObject* service) { services.append(service); }

    Event<> OnBackKey;
    Event<bool> OnFocus;
    Event<bool> OnPause;

    /// What the window calls when it gains or loses the focus, and when it is minimised or restored.
    void SetFocused(bool value);
    void SetPaused(bool value);

signals:
    void canvasChanged();

private:
    void LoadInBackground(const FirstScene& first);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitCanvas();

    std::unique_ptr<Device::Host> host;
    Clock clock;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    QHash<QString, QQmlComponent*> templates;
    QList<QPointer<QObject>> services;
    bool isFocused = false;
    bool isPaused = false;
};

/// A new copy of `layout` as the last child of `parent`, which owns it. Throws when it cannot be made.
QQuickItem* Instantiate(QQmlComponent* layout, QQuickItem* parent);

/// Deactivates the item at once and destroys it at the end of the frame.
void Destroy(QQuickItem* item);

} // namespace Engine
