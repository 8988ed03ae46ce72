/*
 * Answers the game's device requests with Qt and Linux calls: sound goes through Qt Multimedia and
 * free space comes from statvfs, while rotation and vibration only reach the log. The device id is
 * read from a file, or created and saved there, and then kept in memory. Quit hides the windows at
 * once but leaves the event loop running until the pending HTTP requests end or a short grace runs
 * out.
 */
#include "platform/device/DesktopHost.h"

#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/engine/Task.h"

#include <QAudioOutput>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QUuid>
#include <QWindow>

#include <sys/statvfs.h>

namespace Device {
namespace {

class MediaSpeaker : public Speaker {
public:
    MediaSpeaker() { player.setAudioOutput(&output); }

    void Play(const AudioClip& clip, bool loop) override
    {
        player.setSource(QUrl::fromLocalFile(clip.path));
        player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        player.play();
    }
    void Pause() override { player.pause(); }
    void Stop() override { player.stop(); }
    void SetVolume(double volume) override { output.setVolume(float(volume)); }
    bool IsPlaying() const override { return player.playbackState() == QMediaPlayer::PlayingState; }

private:
    // Declared before the player, so that it is destroyed after the player that uses it.
    QAudioOutput output;
    QMediaPlayer player;
};

/// Gives the save that the last pause asked for a moment to reach the server.
Engine::Task ExitWhenQuiet(Http* http)
{
    constexpr double GRACE = 1.5;
    constexpr double POLL = 0.05;
    const double deadline = Engine::Clock::Now() + GRACE;
    // The first wait comes before the first check, so a request begun right after the call to Quit
    // still counts.
    do co_await Engine::Wait(POLL);
    while (http->Pending() > 0 && Engine::Clock::Now() < deadline);
    QCoreApplication::exit();
}

// An empty XDG_STATE_HOME counts as unset and gives the default below the home directory.
QString IdentifierPath()
{
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    return (stateHome.isEmpty() ? QDir::homePath() + "/.local/state" : stateHome) + "/quillory/device-id";
}

} // namespace

QString DesktopHost::Model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopHost::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopHost::UniqueIdentifier()
{
    if (identifier.isEmpty()) identifier = Storage::Read(IdentifierPath()).value_or("").trimmed();
    if (!identifier.isEmpty()) return identifier;

    identifier = QUuid::createUuid().toString(QUuid::Id128);
    try {
        // A failed write is not fatal: the member keeps the new id, so later calls in this run
        // return the same one.
        Storage::WriteAtomically(IdentifierPath(), identifier.toUtf8() + '\n', Storage::Flush::Yes);
    } catch (const Storage::WriteError& error) {
        Log::Warning(QString("The device id will not outlast this run. ") + error.what());
    }
    return identifier;
}

QLocale::Language DesktopHost::Language() const
{
    return QLocale::system().language();
}

std::optional<int> DesktopHost::SystemSetting(const QString&) const
{
    return std::nullopt;
}

// Not QStorageInfo, which reads the whole mount table: this is asked before every cached file is written.
std::optional<qint64> DesktopHost::FreeBytes(const QString& path) const
{
    // statvfs needs a path that exists, and the file may not be written yet, so this climbs to the
    // nearest existing parent: for /a/b/c with only /a present it asks about /a.
    QFileInfo existing(path);
    while (!existing.exists() && !existing.isRoot()) existing.setFile(existing.absolutePath());
    struct statvfs volume;
    if (statvfs(QFile::encodeName(existing.filePath()), &volume) != 0) return std::nullopt;
    // Counts the blocks open to ordinary users: 1000 of them at 4096 bytes give 4096000.
    return qint64(volume.f_bavail * volume.f_frsize);
}

void DesktopHost::AllowOrientations(Qt::ScreenOrientations orientations)
{
    Log::Info(orientations ? "Screen rotation allowed" : "Screen rotation locked");
}

void DesktopHost::Vibrate(const std::vector<qint64>& pattern, int)
{
    QStringList milliseconds;
    for (const qint64 length : pattern) milliseconds.append(QString::number(length));
    Log::Info("Vibration: " + milliseconds.join(", "));
}

void DesktopHost::Open(const QUrl& address)
{
    Log::Info("Opening " + address.toString());
    if (!QDesktopServices::openUrl(address)) Log::Warning("Nothing here opens " + address.toString());
}

void DesktopHost::Quit()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->hide();
    ExitWhenQuiet(Http::Instance());
}

void DesktopHost::LoadClip(QObject* owner, const QString& path, ClipLoaded done)
{
    // With `owner` as its parent the probe dies with it, and the queued reports die with the
    // probe.
    auto* probe = new QMediaPlayer(owner);
    const auto report = [probe, path, done = std::move(done)] {
        const bool isLoaded = probe->mediaStatus() == QMediaPlayer::LoadedMedia;
        // Both signals can queue a report, and each connection holds its own copy of this lambda,
        // so the mark that one was delivered has to live on the probe. A status on the way to
        // loading, without an error, is passed over.
        if (probe->property("reported").toBool() || (!isLoaded && probe->error() == QMediaPlayer::NoError))
            return;
        probe->setProperty("reported", true);
        probe->deleteLater();
        Engine::Guarded([&] {
            if (isLoaded)
                done(AudioClip{path, double(probe->duration()) / 1000}, {});
            else
                done(std::nullopt, probe->errorString());
        });
    };
    // Queued, so that a signal raised inside setSource still reports only after LoadClip has
    // returned.
    QObject::connect(probe, &QMediaPlayer::mediaStatusChanged, probe, report, Qt::QueuedConnection);
    QObject::connect(probe, &QMediaPlayer::errorOccurred, probe, report, Qt::QueuedConnection);
    probe->setSource(QUrl::fromLocalFile(path));
}

std::unique_ptr<Speaker> DesktopHost::MakeSpeaker()
{
    return std::make_unique<MediaSpeaker>();
}

} // namespace Device
