#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Builds short sound clips from layered tones, filtered noise and plucked strings, so the game's
// sounds are made by our own code at start-up. Times are in seconds from the clip's start.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    enum class Wave { Sine, Triangle, Square, Saw };

    // A shape over a layer's life: a linear rise over attack, then an exponential fall with the
    // given time constant; every layer also fades out over its last few milliseconds.
    struct Envelope {
        float attack = 0.002f;
        float decay = 0.1f;
    };

    explicit SoundSynth(float seconds);

    // A tone gliding exponentially from startHz to endHz, with optional vibrato.
    SoundSynth& Tone(Wave wave, float startHz, float endHz, float start, float duration, float amplitude,
                     Envelope envelope, float vibratoHz = 0.0f, float vibratoDepth = 0.0f);
    // White noise through a low-pass filter whose cut-off glides from startHz to endHz.
    SoundSynth& Noise(float start, float duration, float amplitude, Envelope envelope, float startHz, float endHz);
    // A plucked string (a delay line averaged each pass).
    SoundSynth& Pluck(float hz, float start, float duration, float amplitude, float damping = 0.996f);

    // The clip, softly limited so layers never clip, as 16-bit mono samples.
    std::shared_ptr<AudioClip> ToClip(const std::string& name) const;
    const std::vector<float>& Samples() const { return buffer; }

private:
    float NextNoise();
    static float Shape(Envelope envelope, float t, float duration);

    std::vector<float> buffer;
    std::uint32_t noiseState = 0x12345678u;
};

}  // namespace engine
