/*
 * Sets up the window and a canvas of fixed width inside it, and turns window events into the
 * scene's own events and the hooks of its behaviours. The constructor prepares engine, window and
 * canvas; Load() then fills the canvas and shows the window. Layouts come from Template() as
 * cached components, become items through Instantiate() and leave through Destroy(). Window events
 * arrive in eventFilter(), which refits the canvas or reports focus, pause, back key and closing.
 */
#include "platform/engine/Scene.h"

#include "platform/device/Device.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Failure.h"
#include "platform/engine/OnDemand.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Engine {
namespace {

const QString PACKAGED_LAYOUTS = "qrc:/qml/";
constexpr QSize FIRST_WINDOW_SIZE(450, 800);
constexpr QSize SMALLEST_WINDOW_SIZE(270, 480);

} // namespace

Scene::Scene(std::unique_ptr<Device::Host> host, Clock::Drive drive, const FirstScene& first)
    : host(std::move(host)), clock(drive), qml(std::make_unique<QQmlEngine>())
{
    qml->addImportPath("qrc:/qml");
    if (!first.layout.isEmpty()) LoadInBackground(first);
    window = std::make_unique<QQuickWindow>();
    canvas = new QQuickItem(window->contentItem());
    // FitCanvas() computes x for a canvas that scales from its top left corner; the default
    // origin, the centre, would shift it.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);

    window->setTitle(Device::DeviceInfo::ProductName());
    window->setColor(Qt::black);
    window->setMinimumSize(SMALLEST_WINDOW_SIZE);
    window->resize(FIRST_WINDOW_SIZE);
    window->installEventFilter(this);
    FitCanvas();
}

Scene::~Scene()
{
    // What is torn down must not make what the scene has not made yet.
    OnDemand::ForgetAll();
    // The window outlives the canvas below, and its events would still reach FitCanvas() and the
    // hooks.
    window->removeEventFilter(this);
    // Out of the window first, so that no hook runs in a half-destroyed scene.
    canvas->setParentItem(nullptr);
    // Items go before the services they may use; services then go newest first, and one that has
    // already gone is a null pointer here.
    delete canvas;
    while (!services.isEmpty()) delete services.takeLast();
    window.reset();
    // Takes the cached components with it, since they are its children.
    qml.reset();
}

// The loader thread asks this thread to start each module that it imports first, and would wait while the
// window is set up here; imported now, they are started already.
void Scene::LoadInBackground(const FirstScene& first)
{
    QByteArray imports;
    for (const QString& module : first.modules) imports += "import " + module.toUtf8() + '\n';
    QQmlComponent(qml.get()).setData(imports + "QtObject {}", QUrl(PACKAGED_LAYOUTS + "Imports.qml"));
    // Template() then finds the types loaded, or waits for the rest.
    new QQmlComponent(qml.get(), QUrl(PACKAGED_LAYOUTS + first.layout), QQmlComponent::Asynchronous,
                      qml.get());
}

void Scene::Load(QQmlComponent* firstScene)
{
    Instantiate(firstScene, canvas);
    window->show();
}

// A component with errors stays in the cache, so later calls for the same path throw again without
// compiling it anew.
QQmlComponent* Scene::Template(const QString& path)
{
    QQmlComponent*& layout = templates[path];
    if (!layout) layout = new QQmlComponent(qml.get(), QUrl(PACKAGED_LAYOUTS + path), qml.get());
    if (layout->isError()) throw Failure(layout->errorString());
    return layout;
}

QQuickItem* Scene::Root() const
{
    return canvas->childItems().value(0, canvas);
}

QSize Scene::ScreenSize() const
{
    return window->size();
}

// A window 450 wide and 800 high has a scale of 0.5; with a device pixel ratio of 2 that gives 1.
double Scene::PixelsPerUnit() const
{
    return canvas->scale() * window->effectiveDevicePixelRatio();
}

// Pausing comes first, so that OnPause and the pause hooks run before the host is told to quit.
void Scene::Quit()
{
    SetPaused(true);
    host->Quit();
}

void Scene::SetFocused(bool value)
{
    // The new value is stored before anyone hears of it, so a repeated event, or a handler that
    // sets the same value again, does nothing.
    if (std::exchange(isFocused, value) == value) return;
    Guarded([&] { OnFocus.Raise(value); });
    for (Behaviour* behaviour : FindInChildren<Behaviour>(canvas))
        if (behaviour->isActivated) Guarded([&] { behaviour->OnApplicationFocus(value); });
}

void Scene::SetPaused(bool value)
{
    if (std::exchange(isPaused, value) == value) return;
    Guarded([&] { OnPause.Raise(value); });
    for (Behaviour* behaviour : FindInChildren<Behaviour>(canvas))
        if (behaviour->isActivated) Guarded([&] { behaviour->OnApplicationPause(value); });
}

// Only presses of Escape and Back are kept from the window. Auto-repeated ones are swallowed too,
// but raise nothing, so holding the key counts as one press.
bool Scene::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize: FitCanvas(); break;
    case QEvent::FocusIn: SetFocused(true); break;
    case QEvent::FocusOut: SetFocused(false); break;
    case QEvent::WindowStateChange: SetPaused(window->windowStates() & Qt::WindowMinimized); break;
    case QEvent::Close: Quit(); break;
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back) break;
        if (!press->isAutoRepeat()) Guarded([this] { OnBackKey.Raise(); });
        return true;
    }
    default: break;
    }
    return false;
}

void Scene::FitCanvas()
{
    const QSizeF screen = ScreenSize();
    // A side of zero would make the scale zero, and the height is divided by it below.
    if (screen.isEmpty()) return;
    // The tighter side decides. A window of 450 by 1000 gives 0.5 and a canvas of 900 by 2000; one
    // of 1600 by 800 also gives 0.5, with bars of 575 at the sides.
    const double scale = std::min(screen.width() / CANVAS_WIDTH, screen.height() / MIN_CANVAS_HEIGHT);
    canvas->setScale(scale);
    canvas->setX(std::round((screen.width() - CANVAS_WIDTH * scale) / 2));
    canvas->setSize({CANVAS_WIDTH, screen.height() / scale});
    emit canvasChanged();
}

QQuickItem* Instantiate(QQmlComponent* layout, QQuickItem* parent)
{
    if (!layout) throw InvalidOperation("There is no template to copy");
    QQmlContext* context = layout->creationContext();
    QObject* object = layout->beginCreate(context ? context : Scene::Instance()->QmlEngine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // Set between beginCreate() and completeCreate(), so that componentComplete() already
        // finds a parent, as SafeArea needs.
        item->setParent(parent);
        item->setParentItem(parent);
    }
    // Also called when the object is no item, because each beginCreate() has to be completed
    // before the object is deleted.
    layout->completeCreate();
    if (item && !layout->isError()) return item;

    delete object;
    throw Failure("Cannot copy a template: " + layout->errorString());
}

void Destroy(QQuickItem* item)
{
    if (auto* behaviour = qobject_cast<Behaviour*>(item))
        behaviour->SetActive(false);
    else
        item->setVisible(false);
    Clock::AtEndOfFrame(item, [item] { delete item; });
}

} // namespace Engine
