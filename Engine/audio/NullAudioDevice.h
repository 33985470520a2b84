#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/audio/AudioDevice.h"

namespace engine {

// The device of headless runs and tests: plays nothing, and keeps what it was asked to play. A
// voice stays playing until it is stopped.
class NullAudioDevice : public AudioDevice {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clipName;
        VoiceSettings settings;
        float volume = 1.0f;
        bool playing = true;
    };

    // Voices kept, oldest dropped first.
    static constexpr std::size_t VOICES_KEPT = 256;

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    // Kept in the voice's settings, looping or not, for tests to read.
    void SetPitch(VoiceId voice, float pitch) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<Voice>& GetVoices() const { return voices; }
    const Voice* Find(VoiceId voice) const;
    std::size_t PlayingCount() const;

private:
    Voice* FindMutable(VoiceId voice);

    std::vector<Voice> voices;
    VoiceId nextId = 1;
};

}  // namespace engine
