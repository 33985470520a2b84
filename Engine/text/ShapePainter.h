#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::text {

// Paints the game's icons and panel shapes into RGBA pixels from signed distances, antialiased
// over one pixel, so they are drawn by our own code at start-up rather than loaded.
class ShapePainter {
public:
    ShapePainter(int width, int height);

    // Covers the pixels where distance(point) < 0 with the colour, blended over what is there;
    // points are in pixels, (0, 0) at the top-left.
    void Fill(const std::function<float(glm::vec2)>& distance, const glm::vec4& color);

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    int Width() const { return width; }
    int Height() const { return height; }

    static float Circle(glm::vec2 p, glm::vec2 centre, float radius);
    static float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius);
    static float Diamond(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize);

private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine::text
