/*
 * Computes gradient noise from a fixed permutation table. Sample finds the unit cell holding the
 * point, hashes its four corners to gradients, and blends their contributions with smoothed
 * weights before mapping the result to 0 to 1. At whole-number coordinates the result is exactly
 * 0.5, because the offset from the deciding corner is zero.
 */
#include "Engine/core/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A fixed shuffle of 0..255, doubled so lookups need no wrapping.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        // The constant start value makes the shuffle, and so the noise, identical in every run.
        std::uint32_t state = 0x2545f491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            // Dropping the low 8 bits matters because the low bits of this kind of generator
            // repeat after short periods.
            std::swap(p[i], p[(state >> 8) % static_cast<std::uint32_t>(i + 1)]);
        }
        std::array<std::uint8_t, 512> doubled{};
        // The largest index Sample forms is 255 + 255 + 1 = 511, the last entry.
        for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease; Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The dot product of the offset with one of eight unit-ish gradient directions.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float PerlinNoise::Sample(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Cells wrap every 256 units; the modulo keeps negative and huge coordinates in range.
    const int xi = static_cast<int>(std::fmod(fx, 256.0f) + 256.0f) & 255;
    // For -3, fmod gives -3, adding 256 gives 253, and the mask keeps 253; for 300 the steps are
    // 44, 300 and 44.
    const int yi = static_cast<int>(std::fmod(fy, 256.0f) + 256.0f) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const std::uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    // Each corner's gradient is taken against the offset from that same corner, hence the minus
    // one for the far side.
    const float bottom = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    const float top = Lerp(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    const float value = Lerp(bottom, top, v);
    return std::clamp(0.5f + value * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
