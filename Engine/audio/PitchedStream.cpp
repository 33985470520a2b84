/*
 * Resamples a looping clip by linear interpolation, carrying the fractional read position from one
 * Fill to the next so that buffers join smoothly. The pitch is read once per Fill, so a change is
 * heard from the next buffer on.
 */
#include "Engine/audio/PitchedStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PitchedStream::PitchedStream(std::shared_ptr<const AudioSamples> samples, int outputRate, int outputChannels, float pitch)
    : samples(std::move(samples)), outputRate(std::max(outputRate, 1)), outputChannels(std::max(outputChannels, 1)) {
    SetPitch(pitch);
}

void PitchedStream::SetPitch(float value) {
    // The comparison is false for a NaN, which becomes 0 as a negative value does.
    pitch.store(value >= 0.0f ? std::min(value, MAX_PITCH) : 0.0f, std::memory_order_relaxed);
}

void PitchedStream::Fill(std::int16_t* out, std::size_t frames) {
    const int sourceChannels = samples ? std::max(samples->channels, 1) : 1;
    const std::size_t sourceFrames = samples ? samples->data.size() / static_cast<std::size_t>(sourceChannels) : 0;
    const float now = GetPitch();
    // The position stays put at pitch 0, so the sound later goes on from where it stopped.
    if (sourceFrames == 0 || now <= 0.0f) {
        std::fill(out, out + frames * static_cast<std::size_t>(outputChannels), std::int16_t{0});
        return;
    }
    // Source frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 2 moves 0.5 *
    // 2 = 1.
    const double step = static_cast<double>(samples->sampleRate) / outputRate * now;
    const float gain = std::min(1.0f, now / QUIET_PITCH);
    const auto length = static_cast<double>(sourceFrames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto index = static_cast<std::size_t>(position);
        // The last frame blends into the first, which smooths the loop point.
        const std::size_t next = index + 1 < sourceFrames ? index + 1 : 0;
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        for (int c = 0; c < outputChannels; ++c) {
            const int from = std::min(c, sourceChannels - 1);
            const float a = samples->data[index * sourceChannels + from];
            const float b = samples->data[next * sourceChannels + from];
            out[frame * outputChannels + c] = static_cast<std::int16_t>(std::lround((a + (b - a) * fraction) * gain));
        }
        position += step;
        // fmod rather than one subtraction, since a step can be longer than a very short clip.
        if (position >= length) position = std::fmod(position, length);
    }
}

}  // namespace engine
