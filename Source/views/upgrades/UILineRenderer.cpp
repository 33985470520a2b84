#include "Source/views/upgrades/UILineRenderer.h"

#include <glm/geometric.hpp>

void UILineRenderer::OnPopulateMesh(std::vector<engine::render::UiVertex>& vertices,
                                    std::vector<std::uint32_t>& indices)
{
    // The mesh may already hold other graphics' vertices; indices count from this line's first.
    const std::size_t base = vertices.size();
    if (points.size() < 2) return;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 p0 = points[i], p1 = points[i + 1];
        const float length = glm::length(p1 - p0);
        // A segment of no length has no direction and so gets a quad of no width.
        const glm::vec2 direction = length > 0.00001f ? (p1 - p0) / length : glm::vec2(0.0f);
        const glm::vec2 offset = glm::vec2(-direction.y, direction.x) * (thickness / 2.0f);
        const auto start = static_cast<std::uint32_t>(vertices.size() - base);
        for (const glm::vec2 corner : {p0 - offset, p0 + offset, p1 + offset, p1 - offset}) {
            engine::render::UiVertex vertex;
            vertex.position = {corner, 0.0f};
            vertices.push_back(vertex);
        }
        for (const std::uint32_t index : {start, start + 1, start + 2, start + 2, start + 3, start})
            indices.push_back(index);
    }
}
