#pragma once

#include "platform/device/AudioSource.h"
#include "platform/engine/Service.h"
#include "platform/engine/Task.h"

namespace Quillory::Audio {

namespace AudioSourceExtensions {

/// Fades the source out, stops it and gives it its volume back. It runs as a routine of `mbParent`.
Engine::Task FadeOut(const QObject* mbParent, Device::AudioSource* a, double duration);

} // namespace AudioSourceExtensions

/// Music, extra sounds and effects, each behind a stored switch.
class AudioManager : public Engine::Service<AudioManager> {
public:
    using Clip = std::optional<Device::AudioClip>;

    AudioManager() : Service("_AudioManager") {}

    /// The master mute. The game ships with it set, so only extra sounds are heard.
    bool allAudioGoToHell = true;
    Clip buttonClip, tapClip, bgClip, gameplayBGClip;

    static bool IsMusicEnabled();
    static bool IsSfxEnabled();
    static bool IsVibrationEnabled();
    void SetMusicSetting(bool enabled);
    static void SetSfxSetting(bool enabled);
    static void SetVibrationSetting(bool enabled);
    void ToggleMusicSettings() { SetMusicSetting(!IsMusicEnabled()); }
    static void ToggleSfxSettings() { SetSfxSetting(!IsSfxEnabled()); }
    static void ToggleVibrationSettings() { SetVibrationSetting(!IsVibrationEnabled()); }

    void PlayButtonClickedSound(const Clip& clip = {});
    void PlayTapSound(bool playEvenWhenSfxDiabled);
    void PlayCaptureSound() { PlayTapSound(false); }

    /// A `volume` of 0 keeps the volume; without a clip, the default one plays.
    void PlayBackgroundMusic(double volume, const Clip& clip = {});
    void PlayGamePlayMusic(double volume, const Clip& clip = {});
    void PauseBackGroundMusic();
    void StopBackGroundMusic();
    void ResumeCurrentMusic();

    /// Plays a file of the asset cache as an extra sound.
    void PlayAssetCacheSound(const QString& key, bool repeat);
    void PlayExtraSoundClip(const Device::AudioClip& clip, bool repeat);
    void StopAssetCacheSound();

private:
    void PlayMusic(double volume, const Clip& clip);
    Engine::Task ResumeMusicAfter(double seconds);

    Device::AudioSource musicSource, musicExtraSource, sfxSource;
    Engine::Routine musicFade, extraFade;
};

} // namespace Quillory::Audio

namespace Quillory {

/// What a screen's button does first.
inline void PlayClickSound()
{
    Audio::AudioManager::Instance()->PlayButtonClickedSound();
}

} // namespace Quillory
