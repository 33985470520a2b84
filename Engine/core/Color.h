#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

// A colour as four float channels, read as .r .g .b .a; sums, differences and scaling work per channel.
using Color = glm::vec4;

// "RRGGBB" in upper-case hex, as colour tags read it: each channel clamped to 0..1 and rounded.
inline std::string ColorToHex(const Color& color) {
    const auto channel = [](float value) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

}  // namespace engine
