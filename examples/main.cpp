#include "Example.h"
#include "app/Application.h"
#include "platform/device/DesktopHost.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

// quillory-example [API-URL]
int main(int argc, char** argv)
{
    using namespace Quillory;

    // Folders of its own, or the game would find the sample's progress file and send it to the server.
    const QTemporaryDir home;
    if (!home.isValid()) return EXIT_FAILURE;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        qputenv(folder, home.filePath(folder).toLocal8Bit());

    QGuiApplication qt(argc, argv);
    const LaunchOptions options{.apiUrl = QGuiApplication::arguments().value(1), .startWithSplash = false};

    std::optional<Application> game;
    std::optional<Story::Example> example;
    const bool isRunning = Engine::Guarded([&] {
        game.emplace(options, std::make_unique<Device::DesktopHost>(), Engine::Clock::Drive::RealTime);
        example.emplace(Story::StoryPlayer::Instance());
        example->Start(":/example/chapter.json");
    });
    return isRunning ? QGuiApplication::exec() : EXIT_FAILURE;
}
