#include "Engine/ui/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
    for (std::size_t i = 0; i < used; ++i) {
        parts[i].vertices.clear();
        parts[i].indices.clear();
    }
    used = 0;
}

UiMesh::Part& UiMesh::For(render::TextureId texture) {
    if (used > 0 && parts[used - 1].texture == texture) return parts[used - 1];
    if (used == parts.size()) parts.emplace_back();
    Part& part = parts[used++];
    part.texture = texture;
    return part;
}

void UiMesh::AddQuad(render::TextureId texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color& color) {
    Part& part = For(texture);
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    // uvMin is the texture's top-left: it belongs to the quad's upper-left corner.
    part.vertices.push_back({{min.x, min.y, 0.0f}, {uvMin.x, uvMax.y}, color});
    part.vertices.push_back({{min.x, max.y, 0.0f}, {uvMin.x, uvMin.y}, color});
    part.vertices.push_back({{max.x, max.y, 0.0f}, {uvMax.x, uvMin.y}, color});
    part.vertices.push_back({{max.x, min.y, 0.0f}, {uvMax.x, uvMax.y}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(first + i);
}

}  // namespace engine
