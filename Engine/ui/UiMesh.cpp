/*
 * Gathers textured quads into runs in the order they are added, opening a new run when the texture
 * differs from the last one's.
 */
#include "Engine/ui/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
    // Clearing a vector keeps its capacity, so the next fill can reuse the memory.
    for (std::size_t i = 0; i < used; ++i) {
        parts[i].vertices.clear();
        parts[i].indices.clear();
    }
    used = 0;
}

UiMesh::Part& UiMesh::For(render::TextureId texture) {
    // Only the last run is compared: textures A, B, A make three runs, which preserves their
    // order.
    if (used > 0 && parts[used - 1].texture == texture) return parts[used - 1];
    if (used == parts.size()) parts.emplace_back();
    Part& part = parts[used++];
    part.texture = texture;
    return part;
}

void UiMesh::AddQuad(render::TextureId texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                     const Color& color) {
    Part& part = For(texture);
    const std::size_t v = part.vertices.size();
    const std::size_t i = part.indices.size();
    part.vertices.resize(v + 4);
    part.indices.resize(i + 6);
    render::UiVertex* out = &part.vertices[v];
    // uvMin is the texture's top-left: it belongs to the quad's upper-left corner.
    out[0] = {{min.x, min.y, 0.0f}, {uvMin.x, uvMax.y}, color};
    out[1] = {{min.x, max.y, 0.0f}, {uvMin.x, uvMin.y}, color};
    out[2] = {{max.x, max.y, 0.0f}, {uvMax.x, uvMin.y}, color};
    out[3] = {{max.x, min.y, 0.0f}, {uvMax.x, uvMax.y}, color};
    // Indices count within the run: its second quad starts at vertex 4 and writes 4, 5, 6, 4, 6,
    // 7.
    const auto first = static_cast<std::uint32_t>(v);
    std::uint32_t* index = &part.indices[i];
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
}

}  // namespace engine
