#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Engine/core/AudioClip.h"

namespace engine {

// A looping clip read at a speed that may change while it plays: the device's mixing thread fills
// output frames from it while the game thread sets the pitch. Pitch 1 plays the clip as recorded;
// below QUIET_PITCH the sound fades with it, so a source slowed to a stop falls silent.
class PitchedStream {
public:
    static constexpr float MAX_PITCH = 4.0f;
    static constexpr float QUIET_PITCH = 0.1f;

    PitchedStream(std::shared_ptr<const AudioSamples> samples, int outputRate, int outputChannels, float pitch);

    // Kept within [0, MAX_PITCH]; a value that is no number stops the sound.
    void SetPitch(float value);
    float GetPitch() const { return pitch.load(std::memory_order_relaxed); }
    int OutputChannels() const { return outputChannels; }

    // Writes that many frames of outputChannels interleaved samples, looping the clip.
    void Fill(std::int16_t* out, std::size_t frames);

private:
    std::shared_ptr<const AudioSamples> samples;
    int outputRate;
    int outputChannels;
    std::atomic<float> pitch;
    // In source frames; only the mixing thread moves it.
    double position = 0.0;
};

}  // namespace engine
