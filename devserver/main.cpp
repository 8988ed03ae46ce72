/*
 * Runs the development server from the command line until SIGINT or SIGTERM arrives. The server is
 * built inside the try block and the main thread then sleeps in sigwait; leaving the block
 * destroys the server. Bad options and start-up failures arrive as exceptions, are printed and
 * give exit code 1.
 */
#include "devserver/GameServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <iostream>

namespace {

DevServer::Options ReadOptions(const QCoreApplication& application)
{
    const QString defaultData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillory-devserver";
    const QCommandLineOption port("port", "Listen on this port; 0 picks a free one. Default: 8642.", "N",
                                  "8642");
    const QCommandLineOption data("data", "Keep users and drawn pictures here.", "DIR", defaultData);
    const QCommandLineOption content("content", "Serve the stories, pages and art of this folder.", "DIR",
                                     QString::fromStdString(DevServer::DefaultContentDir().string()));

    QCommandLineParser parser;
    parser.setApplicationDescription("A local game server with sample stories, for developing Quillory.");
    parser.addHelpOption();
    parser.addOptions({port, data, content});
    // For --help or an unknown option, process prints its text and ends the program here.
    parser.process(application);

    bool isPort = false;
    // The conversion does the range check: 65535 passes, while 65536 or a word leaves isPort
    // false.
    const int portNumber = parser.value(port).toUShort(&isPort);
    if (!isPort) throw std::runtime_error("The port must be a number from 0 to 65535");
    return {parser.value(content).toStdString(), parser.value(data).toStdString(), portNumber};
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before any thread exists, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the server's own threads will
    // not be interrupted either.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        const DevServer::GameServer server(ReadOptions(application));
        // endl also flushes, so a program reading this through a pipe sees the address at once.
        std::cout << "Listening on " << server.ApiUrl() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "quillory-devserver: " << error.what() << '\n';
        return 1;
    }
}
