#pragma once

#include "app/GameShell.h"
#include "core/Config.h"
#include "platform/engine/Scene.h"

namespace Services {
class Suite;
}

namespace Quillory {

struct LaunchOptions {
    /// Takes the place of the built-in API and reporting addresses.
    QString apiUrl;
    /// Use the stand-ins for the outside services that a desktop lacks.
    bool localServices = false;
    /// The data of a push notification that was opened, as JSON.
    QString push;
    /// The link that the game was opened with.
    QString link;
    /// The D-Bus that has the desktop's notification service. Without one, notifications go to the log.
    QString notificationBus;

    /// Off for a program that opens screens of its own rather than signing in.
    bool startWithSplash = true;
    Api::Config::Table config;
    /// Puts other outside services in place of the desktop's, before anything uses them.
    std::function<void(Services::Suite&)> replaceServices;
};

/// One run of the game: its scene, wired up and shown.
class Application {
public:
    Application(const LaunchOptions& options, std::unique_ptr<Device::Host> host, Engine::Clock::Drive drive);

    static QString Version();

    /// The scene that the game opens with, and every module that its layouts import.
    static const Engine::Scene::FirstScene FIRST_SCENE;

private:
    GameShell shell;
    Engine::Scene scene;
};

} // namespace Quillory
