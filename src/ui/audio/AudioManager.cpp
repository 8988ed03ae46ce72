/*
 * Plays effects, looping music and extra sounds, each on a source of its own. The sound of a key
 * goes through the asset cache, which loads the clip and hands it to PlayExtraSoundClip(); that
 * fades the music out, and ResumeCurrentMusic() starts it again. The settings live in the
 * preferences and are read anew at each check, while allAudioGoToHell keeps effects and music from
 * starting.
 */
#include "ui/audio/AudioManager.h"

#include "platform/device/Preferences.h"
#include "platform/engine/Tween.h"
#include "ui/assets/AssetCache.h"

namespace Quillory::Audio {
namespace {

using namespace Engine;
using AudioSourceExtensions::FadeOut;

constexpr auto PREF_MUSIC = "_isAudioEnabled";
constexpr auto PREF_SFX = "_isSfxEnabled";
constexpr auto PREF_VIBRATION = "_isVibrationEnabled";
constexpr double FADE_TIME = 0.5;

bool IsOn(const char* preference)
{
    // A setting that was never stored counts as on.
    return Device::Preferences::GetInt(preference, 1) == 1;
}

/// Gives whether that changed anything.
bool Switch(const char* preference, bool enabled)
{
    if (IsOn(preference) == enabled) return false;
    Device::Preferences::SetInt(preference, enabled);
    return true;
}

} // namespace

// Lowers the volume in a straight line from where it stands: from 0.8, half way gives 0.4. The old
// volume is put back after the stop, so that it is not heard now but holds for the next Play(). A
// silent source is stopped at once.
Task AudioSourceExtensions::FadeOut(const QObject* mbParent, Device::AudioSource* a, double duration)
{
    const double volume = a->Volume();
    const auto lower = [=](double progress) { a->SetVolume(volume * (1 - progress)); };
    if (volume > 0) co_await Tween::Run(mbParent, duration, lower, QEasingCurve::Linear);
    a->Stop();
    a->SetVolume(volume);
}

bool AudioManager::IsMusicEnabled()
{
    return IsOn(PREF_MUSIC);
}

bool AudioManager::IsSfxEnabled()
{
    return IsOn(PREF_SFX);
}

bool AudioManager::IsVibrationEnabled()
{
    return IsOn(PREF_VIBRATION);
}

void AudioManager::SetMusicSetting(bool enabled)
{
    // The preference is stored before the music resumes, since PlayMusic() checks it. Setting the
    // value it already has does nothing.
    if (Switch(PREF_MUSIC, enabled)) enabled ? ResumeCurrentMusic() : PauseBackGroundMusic();
}

void AudioManager::SetSfxSetting(bool enabled)
{
    Switch(PREF_SFX, enabled);
}

void AudioManager::SetVibrationSetting(bool enabled)
{
    Switch(PREF_VIBRATION, enabled);
}

void AudioManager::PlayButtonClickedSound(const Clip& clip)
{
    if (!allAudioGoToHell && IsSfxEnabled()) sfxSource.PlayOneShot(clip ? clip : buttonClip);
}

void AudioManager::PlayTapSound(bool playEvenWhenSfxDiabled)
{
    if (!allAudioGoToHell && (playEvenWhenSfxDiabled || IsSfxEnabled())) sfxSource.PlayOneShot(tapClip);
}

void AudioManager::PlayBackgroundMusic(double volume, const Clip& clip)
{
    PlayMusic(volume, clip ? clip : bgClip);
}

void AudioManager::PlayGamePlayMusic(double volume, const Clip& clip)
{
    PlayMusic(volume, clip ? clip : gameplayBGClip);
}

void AudioManager::PauseBackGroundMusic()
{
    if (!allAudioGoToHell) musicSource.Pause();
}

void AudioManager::StopBackGroundMusic()
{
    if (!allAudioGoToHell) musicSource.Stop();
}

void AudioManager::ResumeCurrentMusic()
{
    // Starts the last clip again, or the default background one when there was none, at the volume
    // the source has.
    if (!musicSource.IsPlaying()) PlayBackgroundMusic(0, musicSource.clip);
}

void AudioManager::PlayAssetCacheSound(const QString& key, bool repeat)
{
    Helpers::AssetCache::Instance()->PlayAudio(key, false, repeat);
}

void AudioManager::PlayExtraSoundClip(const Device::AudioClip& clip, bool repeat)
{
    // Extra sounds follow the music setting, not the one for effects.
    if (!IsMusicEnabled()) return;
    // A fade under way is left alone: a second one would take the half-lowered volume for the full
    // one and put that back at its end.
    if (musicSource.Volume() > 0 && !musicFade.IsRunning())
        musicFade = FadeOut(this, &musicSource, FADE_TIME);

    // The fade of the sound before must not silence this one.
    extraFade.Stop();
    // A fade stopped part way did not get to put the volume back.
    musicExtraSource.SetVolume(1);
    musicExtraSource.clip = clip;
    musicExtraSource.loop = repeat;
    musicExtraSource.Play();
    if (repeat) ResumeMusicAfter(clip.length);
}

void AudioManager::StopAssetCacheSound()
{
    // Comes first, so that a clip still being loaded does not start after the fade.
    Helpers::AssetCache::Instance()->CancelLoadingAudio();
    if (!extraFade.IsRunning()) extraFade = FadeOut(this, &musicExtraSource, FADE_TIME);
    ResumeCurrentMusic();
}

void AudioManager::PlayMusic(double volume, const Clip& clip)
{
    if (allAudioGoToHell || !IsMusicEnabled()) return;
    // 0 means that the volume stays as it is, not silence.
    if (volume != 0) musicSource.SetVolume(volume);
    musicSource.clip = clip;
    musicSource.loop = true;
    musicSource.Play();
}

// Changes nothing if the music is already playing by then, as ResumeCurrentMusic() checks that
// itself.
Task AudioManager::ResumeMusicAfter(double seconds)
{
    co_await Wait(seconds);
    ResumeCurrentMusic();
}

} // namespace Quillory::Audio
