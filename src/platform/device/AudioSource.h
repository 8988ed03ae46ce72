#pragma once

#include "platform/device/Host.h"

namespace Device {

/// Plays one clip at a time. It costs nothing until it first has something to play.
class AudioSource {
public:
    std::optional<AudioClip> clip;
    bool loop = false;

    /// Plays `clip`; without one, nothing.
    void Play();
    /// Plays `sound` once and leaves `clip` as it is.
    void PlayOneShot(const std::optional<AudioClip>& sound);
    void Pause();
    void Stop();
    bool IsPlaying() const { return speaker && speaker->IsPlaying(); }

    double Volume() const { return volume; }
    void SetVolume(double value);

private:
    void Start(const std::optional<AudioClip>& sound, bool looped);

    std::unique_ptr<Speaker> speaker;
    double volume = 1;
};

} // namespace Device
