/*
 * Mixes layers into one float buffer whose length is set at construction: each layer method adds
 * to what is there, stops at the buffer's end and returns the object for chaining. The layers
 * share one loudness curve, and noise and plucks draw from one generator state, so the order of
 * calls affects their samples, while the same calls in the same order repeat them. Sums may pass 1
 * until ToClip limits them.
 */
#include "Engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Engine/core/AudioClip.h"

namespace engine {
namespace {

constexpr float TAIL_FADE = 0.004f;

float Oscillator(SoundSynth::Wave wave, float phase) {
    // Only the fraction of a cycle counts, so 3.25 and 0.25 give the same value.
    const float cycle = phase - std::floor(phase);
    switch (wave) {
    case SoundSynth::Wave::Sine: return std::sin(cycle * glm::two_pi<float>());
    case SoundSynth::Wave::Triangle: return 4.0f * std::fabs(cycle - 0.5f) - 1.0f;
    case SoundSynth::Wave::Square: return cycle < 0.5f ? 1.0f : -1.0f;
    case SoundSynth::Wave::Saw: return 2.0f * cycle - 1.0f;
    }
    return 0.0f;
}

}  // namespace

SoundSynth::SoundSynth(float seconds)
    : buffer(static_cast<std::size_t>(std::max(seconds, 0.0f) * SAMPLE_RATE), 0.0f) {}

float SoundSynth::Shape(Envelope envelope, float t, float duration) {
    // An attack of 0 goes straight to the fall without dividing by it. One decay time after the
    // attack the level is about 0.37.
    float level = t < envelope.attack ? t / envelope.attack
                                      : std::exp(-(t - envelope.attack) / std::max(envelope.decay, 1e-4f));
    const float left = duration - t;
    // Without this ramp a layer that is still loud at its end would click.
    if (left < TAIL_FADE) level *= std::max(left, 0.0f) / TAIL_FADE;
    return level;
}

SoundSynth& SoundSynth::Tone(Wave wave, float startHz, float endHz, float start, float duration, float amplitude,
                             Envelope envelope, float vibratoHz, float vibratoDepth) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(std::max(duration, 0.0f) * SAMPLE_RATE);
    // A power of the ratio glides evenly in pitch: 200 to 800 Hz passes 400 Hz halfway. Both
    // frequencies must be above zero.
    const float ratio = endHz / startHz;
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        float hz = startHz * std::pow(ratio, t / duration);
        if (vibratoHz > 0.0f) hz *= 1.0f + vibratoDepth * std::sin(t * vibratoHz * glm::two_pi<float>());
        // The phase is summed per sample because the frequency moves; hz * t would give the wrong
        // pitch during a glide.
        phase += hz / SAMPLE_RATE;
        buffer[first + i] += amplitude * Shape(envelope, t, duration) * Oscillator(wave, static_cast<float>(phase));
    }
    return *this;
}

SoundSynth& SoundSynth::Noise(float start, float duration, float amplitude, Envelope envelope, float startHz,
                              float endHz) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(std::max(duration, 0.0f) * SAMPLE_RATE);
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float cutoff = startHz + (endHz - startHz) * (t / duration);
        // The share of the way the filter moves toward each new noise value: about 0.13 at 1000
        // Hz, nearer 1 for a higher cut-off.
        const float k = 1.0f - std::exp(-glm::two_pi<float>() * cutoff / SAMPLE_RATE);
        filtered += (NextNoise() - filtered) * k;
        buffer[first + i] += amplitude * Shape(envelope, t, duration) * filtered;
    }
    return *this;
}

SoundSynth& SoundSynth::Pluck(float hz, float start, float duration, float amplitude, float damping) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(std::max(duration, 0.0f) * SAMPLE_RATE);
    // The line holds one period, so its length sets the pitch: 441 Hz gives 100 samples.
    const auto period = static_cast<std::size_t>(std::max(2.0f, SAMPLE_RATE / std::max(hz, 1.0f)));
    std::vector<float> line(period);
    for (float& sample : line) sample = NextNoise();
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        const std::size_t at = i % period;
        const float out = line[at];
        // Averaging with the neighbour dulls the tone on every pass, and damping below 1 makes it
        // die away sooner.
        line[at] = damping * 0.5f * (out + line[(at + 1) % period]);
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // The 10 s decay is almost flat over a short note, so the fall comes mainly from the line
        // itself.
        buffer[first + i] += amplitude * out * Shape({0.0005f, 10.0f}, t, duration);
    }
    return *this;
}

std::shared_ptr<AudioClip> SoundSynth::ToClip(const std::string& name) const {
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = SAMPLE_RATE;
    samples->channels = 1;
    samples->data.reserve(buffer.size());
    // tanh keeps any sum within 32000, inside the 16-bit range: 0.5 becomes 14787.
    for (float sample : buffer) samples->data.push_back(static_cast<std::int16_t>(std::tanh(sample) * 32000.0f));
    return std::make_shared<AudioClip>(name, std::move(samples));
}

float SoundSynth::NextNoise() {
    // A xorshift generator; the state must not be 0, or it would stay 0.
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace engine
