/*
 * Synthesizes one mono loop of 16-bit samples, a steady hum with a decaying tick laid over it, and
 * hands the same shared clip to every caller.
 */
#include "Source/environment/SpinSound.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

// Every tone fits a whole number of cycles into the loop, and each tick dies out before the next,
// so the loop joins without a click.
constexpr float HUM_HZ = 110.0f;
// Eight ticks in 0.5 s are 0.0625 s apart, over ten decay times, so each has faded to almost
// nothing. The hum makes 110 * 0.5 = 55 cycles; a new pitch or loop length must keep that product
// whole.
constexpr int TICKS = 8;
constexpr float TICK_HZ = 1800.0f;
constexpr float TICK_DECAY = 0.006f;

std::shared_ptr<engine::AudioClip> Build() {
    auto samples = std::make_shared<engine::AudioSamples>();
    samples->sampleRate = SpinSound::SAMPLE_RATE;
    samples->channels = 1;
    const int frames = static_cast<int>(SpinSound::SAMPLE_RATE * SpinSound::LOOP_SECONDS);
    const float tickPeriod = SpinSound::LOOP_SECONDS / TICKS;
    const float twoPi = glm::two_pi<float>();
    samples->data.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / SpinSound::SAMPLE_RATE;
        const float sinceTick = std::fmod(t, tickPeriod);
        float v = 0.16f * std::sin(twoPi * HUM_HZ * t) + 0.07f * std::sin(twoPi * 2.0f * HUM_HZ * t);
        // Using the time since the tick restarts the sine at zero for each one, so none begins
        // with a jump.
        v += 0.22f * std::exp(-sinceTick / TICK_DECAY) * std::sin(twoPi * TICK_HZ * sinceTick);
        // The three amplitudes add up to at most 0.45, well within the 16-bit range.
        samples->data[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return std::make_shared<engine::AudioClip>("globeSpin", std::move(samples));
}

}  // namespace

const std::shared_ptr<engine::AudioClip>& SpinSound::Clip() {
    static const std::shared_ptr<engine::AudioClip> clip = Build();
    return clip;
}
