/*
 * Starts a program from the test's own folder with private XDG folders, and reads its output as a
 * log. The constructor launches it, AwaitLine consumes lines up to a match and Watch takes what is
 * left, so a line that one call has read is gone for the next.
 */
#include "tests/support/GameProcess.h"

#include "platform/engine/Failure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace Quillory::Testing {

GameProcess::GameProcess(const QString& program, const QStringList& arguments, const QString& home,
                         const QStringList& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // What this process set to do without a display itself.
    variables.remove("QT_QPA_PLATFORM");
    variables.remove("QT_QUICK_BACKEND");
    variables.insert("XDG_DATA_HOME", home + "/data");
    variables.insert("XDG_CONFIG_HOME", home + "/config");
    variables.insert("XDG_STATE_HOME", home + "/state");
    variables.insert("QT_FORCE_STDERR_LOGGING", "1");
    // Applied last, so the caller's values override those above. Only the first '=' splits:
    // "A=b=c" sets A to "b=c".
    for (const QString& assignment : environment)
        variables.insert(assignment.section('=', 0, 0), assignment.section('=', 1));

    process.setProcessEnvironment(variables);
    // Stderr, where Qt is told to log, becomes readable together with stdout.
    process.setProcessChannelMode(QProcess::MergedChannels);
    stopwatch.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    if (!process.waitForStarted()) throw Engine::Failure("Cannot start " + program);
}

GameProcess::~GameProcess()
{
    process.kill();
    process.waitForFinished();
}

QString GameProcess::AwaitLine(const QString& part)
{
    const QDeadlineTimer patience(std::chrono::seconds(60));
    QString log;
    do {
        // Lines already buffered are searched before waiting, since the wait reports only new
        // data. It also ends when the program exits, so that fails without using up the minute.
        while (process.canReadLine()) {
            const QString line = process.readLine();
            if (line.contains(part, Qt::CaseInsensitive)) return line;
            log += line;
        }
    } while (process.waitForReadyRead(int(patience.remainingTime())));
    throw Engine::Failure("No line with \"" + part + "\" was logged, only:\n" + log);
}

QStringList GameProcess::Watch(int milliseconds)
{
    // Returns early if the program ends; running out of time is the normal case.
    process.waitForFinished(milliseconds);
    return QString(process.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace Quillory::Testing
