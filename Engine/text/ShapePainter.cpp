/*
 * Composites shapes into a byte buffer of RGBA pixels. Fill evaluates a distance function at each
 * pixel centre, turns the result into coverage and blends the colour over what earlier calls left
 * there, so the order of the calls is the stacking order. The static functions supply the
 * distances, negative inside the shape.
 */
#include "Engine/text/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine::text {

ShapePainter::ShapePainter(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

void ShapePainter::Fill(const std::function<float(glm::vec2)>& distance, const glm::vec4& color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = distance({x + 0.5f, y + 0.5f});
            // Coverage ramps across the edge: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
            if (coverage <= 0.0f) continue;
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const float below = px[3] / 255.0f;
            const float alpha = coverage + below * (1.0f - coverage);
            for (int c = 0; c < 3; ++c) {
                const float under = px[c] / 255.0f * below * (1.0f - coverage);
                // The stored colour is not premultiplied, hence the division by alpha, which
                // cannot be zero once coverage is positive.
                const float mixed = (color[c] * coverage + under) / alpha;
                px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
}

float ShapePainter::Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// halfSize is the outer extent, rounding included.
float ShapePainter::RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A true distance to the edges only for equal halves; unequal ones give a slightly softer edge.
float ShapePainter::Diamond(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize) {
    const glm::vec2 q = glm::abs(p - centre) / halfSize;
    return (q.x + q.y - 1.0f) * std::min(halfSize.x, halfSize.y) * 0.7071f;
}

}  // namespace engine::text
