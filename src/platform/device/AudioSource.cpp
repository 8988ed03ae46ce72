/*
 * Sends sounds to a speaker that Start asks the Host for at the first real clip and then reuses;
 * until then Pause and Stop do nothing.
 */
#include "platform/device/AudioSource.h"

#include <algorithm>

namespace Device {

void AudioSource::Play()
{
    Start(clip, loop);
}

void AudioSource::PlayOneShot(const std::optional<AudioClip>& sound)
{
    Start(sound, false);
}

void AudioSource::Pause()
{
    if (speaker) speaker->Pause();
}

void AudioSource::Stop()
{
    if (speaker) speaker->Stop();
}

void AudioSource::SetVolume(double value)
{
    volume = std::clamp(value, 0.0, 1.0);
    if (speaker) speaker->SetVolume(volume);
}

void AudioSource::Start(const std::optional<AudioClip>& sound, bool looped)
{
    if (!sound) return;
    if (!speaker) speaker = Host::Instance()->MakeSpeaker();
    // A volume set before the speaker existed was only stored, so it is handed over here.
    speaker->SetVolume(volume);
    speaker->Play(*sound, looped);
}

} // namespace Device
