/*
 * Reduces the corners of a UI rectangle to a position and size, in world space from two opposite
 * corners and on the screen from the extremes of all the projected ones.
 */
#include "Source/extensions/RectTransformExtensions.h"

#include <algorithm>

engine::Rect RectTransformExtensions::GetWorldRect(const engine::RectTransform& rectangle) {
    const auto& corners = rectangle.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

engine::Rect RectTransformExtensions::GetScreenRect(const engine::RectTransform& rectangle, const engine::Camera& camera) {
    const auto& corners = rectangle.GetWorldCorners();
    // The first corner seeds the extremes. Projected x values of 10, 4, 7 and 12 give minX 4 and
    // width 8, whatever their order.
    const glm::vec3 first = camera.WorldToScreenPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 point = camera.WorldToScreenPoint(corners[i]);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
