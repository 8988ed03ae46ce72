#pragma once

#include <QElapsedTimer>
#include <QProcess>

namespace Quillory::Testing {

/// A program of this build, run as a person would run it, with all its files under `home`. It is killed
/// when this object ends.
class GameProcess {
public:
    GameProcess(const QString& program, const QStringList& arguments, const QString& home,
                const QStringList& environment = {});
    ~GameProcess();

    /// Reads its log up to the next line that contains `part`, in any case, and gives that line. Throws when
    /// none comes.
    QString AwaitLine(const QString& part);
    /// Lets it run, and gives the lines that it logged meanwhile.
    QStringList Watch(int milliseconds);

    double MillisecondsSinceStart() const { return double(stopwatch.nsecsElapsed()) / 1e6; }
    qint64 Id() const { return process.processId(); }
    bool IsRunning() const { return process.state() == QProcess::Running; }

private:
    QElapsedTimer stopwatch;
    QProcess process;
};

} // namespace Quillory::Testing
