/*
 * Paints three RGBA images pixel by pixel. Each painter starts from a blank image, works out a
 * colour and alpha in floats from the pixel's position, and writes every pixel through one helper
 * that converts to bytes.
 */
#include "Source/environment/StageTextures.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 128. Clamping first matters, since a float outside the
// byte's range has no defined conversion.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// x and y must lie inside the image, as the index is not checked.
void Put(StageTextures::Image& image, int x, int y, const glm::vec3& rgb, float alpha) {
    std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    p[0] = Channel(rgb.r);
    p[1] = Channel(rgb.g);
    p[2] = Channel(rgb.b);
    p[3] = Channel(alpha);
}

StageTextures::Image Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
}

}  // namespace

StageTextures::Image StageTextures::SkyGradient() {
    // The colour changes only with y, so a few columns are enough.
    Image image = Blank(4, 256);
    const glm::vec3 top(0.05f, 0.03f, 0.16f), middle(0.16f, 0.08f, 0.34f), horizon(0.38f, 0.16f, 0.42f);
    for (int y = 0; y < image.height; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(image.height - 1);
        // Both branches give the middle colour at t = 0.6, so the gradient has no step there.
        const glm::vec3 colour = t < 0.6f ? glm::mix(top, middle, t / 0.6f) : glm::mix(middle, horizon, (t - 0.6f) / 0.4f);
        for (int x = 0; x < image.width; ++x) Put(image, x, y, colour, 1.0f);
    }
    return image;
}

StageTextures::Image StageTextures::WoodGrain() {
    Image image = Blank(512, 512);
    const glm::vec3 light(0.62f, 0.38f, 0.20f), dark(0.42f, 0.23f, 0.11f);
    constexpr int PLANKS = 6;
    for (int y = 0; y < image.height; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(image.height);
        // v stays below 1, so the plank runs from 0 to 5; the last row gives 5.99, which truncates
        // to 5.
        const int plank = static_cast<int>(v * PLANKS);
        const float withinPlank = v * PLANKS - static_cast<float>(plank);
        for (int x = 0; x < image.width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(image.width);
            // Grain lines wander along each plank; each plank has its own phase and tone.
            const float phase = static_cast<float>(plank) * 1.7f;
            const float wobble = std::sin(u * 9.0f + phase) * 0.05f + std::sin(u * 23.0f + phase * 2.0f) * 0.02f;
            // 38 radians make about six grain lines across a plank. The wobble shifts them as u
            // changes, which bends the lines. Squaring the result below narrows the light streaks.
            const float grain = 0.5f + 0.5f * std::sin((withinPlank + wobble) * 38.0f + phase);
            const float tone = 0.85f + 0.15f * std::sin(phase * 3.1f);
            glm::vec3 colour = glm::mix(dark, light, 0.35f + 0.5f * grain * grain) * tone;
            // A dark seam between planks.
            if (withinPlank < 0.012f || withinPlank > 0.988f) colour *= 0.45f;
            Put(image, x, y, colour, 1.0f);
        }
    }
    return image;
}

StageTextures::Image StageTextures::Glow() {
    Image image = Blank(64, 64);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The half pixel samples at pixel centres, which keeps the glow symmetric: columns 31
            // and 32 give -1/64 and +1/64. The 32 is half the image size and must change with it.
            const float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / 32.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float falloff = std::max(0.0f, 1.0f - r);
            // Halfway out the alpha is 0.125. The colour stays white even where alpha is 0, so
            // filtering brings in no dark fringe.
            Put(image, x, y, glm::vec3(1.0f), falloff * falloff * falloff);
        }
    }
    return image;
}
