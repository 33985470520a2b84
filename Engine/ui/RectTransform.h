#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace engine {

// The placement of a UI rectangle in the world, given by its four corners.
//
// Corners are in the order lower-left, upper-left, upper-right, lower-right. Until the UI toolkit
// lays rectangles out from anchors and pivots, whoever places one sets its corners directly.
class RectTransform {
public:
    using Corners = std::array<glm::vec3, 4>;

    RectTransform() = default;
    explicit RectTransform(const Corners& worldCorners) : worldCorners(worldCorners) {}

    const Corners& GetWorldCorners() const { return worldCorners; }
    void SetWorldCorners(const Corners& corners) { worldCorners = corners; }

private:
    Corners worldCorners{};
};

}  // namespace engine
