#pragma once

#include <cstdint>
#include <memory>

#include "Engine/audio/VoiceSettings.h"

namespace engine {

class AudioClip;

// A playing sound, as the device knows it; 0 is never a voice. Ids of finished voices go stale:
// calls on them do nothing.
using VoiceId = std::uint64_t;

// Where sounds come out: the SDL mixer in the window build, the null device headless. Game thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts a clip; 0 when it cannot play (no data, no free channel).
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    // A new source volume (0 to 1) for a playing voice.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A new playback speed for a playing voice. A looping voice follows it as it plays; a one-shot
    // keeps the pitch it started with.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Re-applies the mixer's group volumes to the voices already playing.
    virtual void OnMixerChanged() {}

    // The device in use: the null device until another is installed.
    static AudioDevice& Current();
    // Installs a device (nullptr: back to the null device); returns the previous one.
    static std::unique_ptr<AudioDevice> SetCurrent(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine
