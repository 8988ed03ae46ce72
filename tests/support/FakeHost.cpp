/*
 * Stands in for the device under test by reading its properties from a FakePhone and writing back
 * what the application does to it. The host keeps only a reference, so the phone must outlive it,
 * while each speaker shares its sound record with the phone.
 */
#include "tests/support/FakeHost.h"

#include "platform/device/Storage.h"
#include "platform/engine/Clock.h"

namespace Quillory::Testing {
namespace {

class FakeSpeaker : public Device::Speaker {
public:
    // Shared with the phone, so a test can still inspect the sound after the speaker is gone.
    const std::shared_ptr<FakePhone::Sound> sound = std::make_shared<FakePhone::Sound>();

    // Replaces the whole record except the volume, which is carried over because it may have been
    // set before playing.
    void Play(const Device::AudioClip& clip, bool loop) override
    {
        *sound = {clip.path, loop, true, sound->volume};
    }
    void Pause() override { sound->isPlaying = false; }
    void Stop() override { sound->isPlaying = false; }
    void SetVolume(double volume) override { sound->volume = volume; }
    bool IsPlaying() const override { return sound->isPlaying; }
};

class FakeHost : public Device::Host {
public:
    explicit FakeHost(FakePhone& phone) : phone(phone) {}

    QString Model() const override { return phone.model; }
    QString OperatingSystem() const override { return "Test OS 1"; }
    QString UniqueIdentifier() override { return phone.identifier; }
    QLocale::Language Language() const override { return phone.language; }
    std::optional<int> SystemSetting(const QString&) const override { return phone.autoRotation; }
    std::optional<qint64> FreeBytes(const QString&) const override { return phone.freeBytes; }

    void AllowOrientations(Qt::ScreenOrientations orientations) override
    {
        phone.orientations = orientations;
    }
    void Vibrate(const std::vector<qint64>& pattern, int) override { phone.vibrations.push_back(pattern); }
    void Open(const QUrl& address) override { phone.openedAddresses.append(address.toString()); }
    void Quit() override { phone.hasQuit = true; }

    // The answer comes through the clock and not inside the call, so callers meet the same order
    // as with real loading. The length is taken now, so changing clipLength later does not affect
    // a load under way. A file that cannot be read counts as broken.
    void LoadClip(QObject* owner, const QString& path, ClipLoaded done) override
    {
        Engine::Clock::After(owner, 0, [path, done, length = phone.clipLength] {
            if (Device::Storage::Read(path).value_or("broken").startsWith("broken"))
                done({}, "no sound");
            else
                done(Device::AudioClip{path, length}, {});
        });
    }

    // The record is listed as soon as the speaker is made, before anything has played on it.
    std::unique_ptr<Device::Speaker> MakeSpeaker() override
    {
        auto speaker = std::make_unique<FakeSpeaker>();
        phone.sounds.push_back(speaker->sound);
        return speaker;
    }

private:
    FakePhone& phone;
};

} // namespace

std::unique_ptr<Device::Host> MakeFakeHost(FakePhone& phone)
{
    return std::make_unique<FakeHost>(phone);
}

} // namespace Quillory::Testing
