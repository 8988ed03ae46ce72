/*
 * Reads the command line into launch options, builds the game from them and runs the Qt event
 * loop. The options are read first, with a short-lived console application, and only then is the
 * graphical one created. The game is built under Engine::Guarded, whose result decides whether the
 * loop is entered at all.
 */
#include "app/Application.h"
#include "platform/device/DesktopHost.h"
#include "platform/services/DesktopNotifications.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdlib>

namespace {

/// Answers --help and --version itself, and needs no display for that.
Quillory::LaunchOptions ReadCommandLine(int argc, char** argv)
{
    // The parser's process() needs an application object. This one ends with the function, before
    // main creates its QGuiApplication, because Qt allows one application object at a time.
    const QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationVersion(Quillory::Application::Version());

    const QCommandLineOption apiUrl("api-url", "Talk to the game server at this base address.", "URL");
    const QCommandLineOption localServices("local-services",
                                           "Use stand-ins for adverts, sign-in and reviews.");
    const QCommandLineOption push("push", "Start as if a push notification with this data was opened.",
                                  "JSON");
    QCommandLineParser parser;
    parser.setApplicationDescription("Quillory, a game of interactive stories.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({apiUrl, localServices, push});
    parser.addPositionalArgument("LINK", "A link to open the game with.", "[LINK]");
    parser.process(console);

    // Options that were not given yield empty strings, and value(0) also yields an empty string
    // when there is no link. Further positional arguments are ignored.
    return {.apiUrl = parser.value(apiUrl),
            .localServices = parser.isSet(localServices),
            .push = parser.value(push),
            .link = parser.positionalArguments().value(0),
            .notificationBus = Services::DesktopNotifications::SessionBusAddress()};
}

} // namespace

int main(int argc, char** argv)
{
    const Quillory::LaunchOptions options = ReadCommandLine(argc, argv);

    QGuiApplication qt(argc, argv);
    // The game ends itself, after its last save.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Declared after the Qt application and outside the lambda, so the game outlives the guarded
    // call and is destroyed before Qt is.
    std::optional<Quillory::Application> game;
    const bool isRunning = Engine::Guarded([&] {
        game.emplace(options, std::make_unique<Device::DesktopHost>(), Engine::Clock::Drive::RealTime);
    });
    return isRunning ? QGuiApplication::exec() : EXIT_FAILURE;
}
