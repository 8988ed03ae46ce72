#pragma once

#include "platform/engine/Single.h"

#include <QLocale>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Device {

/// A sound file that is known to play.
struct AudioClip {
    QString path;
    double length = 0; ///< seconds
};

/// One channel of sound output.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Play(const AudioClip& clip, bool loop) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(double volume) = 0;
    virtual bool IsPlaying() const = 0;
};

/// The machine the game runs on. The game reaches it through Device.h and AudioSource.h; a port to another
/// machine, or a test, supplies its own.
class Host : public Engine::Single<Host> {
public:
    using ClipLoaded = std::function<void(std::optional<AudioClip> clip, QString error)>;

    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    virtual QString UniqueIdentifier() = 0;
    virtual QLocale::Language Language() const = 0;
    virtual std::optional<int> SystemSetting(const QString& name) const = 0;
    virtual std::optional<qint64> FreeBytes(const QString& path) const = 0;

    virtual void AllowOrientations(Qt::ScreenOrientations orientations) = 0;
    virtual void Vibrate(const std::vector<qint64>& pattern, int repeat) = 0;
    virtual void Open(const QUrl& address) = 0;
    virtual void Quit() = 0;

    /// Calls `done` later, unless `owner` has gone by then.
    virtual void LoadClip(QObject* owner, const QString& path, ClipLoaded done) = 0;
    virtual std::unique_ptr<Speaker> MakeSpeaker() = 0;
};

} // namespace Device
