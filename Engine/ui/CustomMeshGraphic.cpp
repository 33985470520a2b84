/*
 * Lets a subclass append raw triangles to a shared mesh part, then tints and rebases just what it
 * added.
 */
#include "Engine/ui/CustomMeshGraphic.h"

namespace engine {

void CustomMeshGraphic::PopulateMesh(UiMesh& mesh, float) {
    UiMesh::Part& part = mesh.For(texture);
    // The part may already hold other geometry, so OnPopulateMesh must append. With 4 earlier
    // vertices, triangle 0, 1, 2 becomes 4, 5, 6.
    const std::size_t first = part.vertices.size();
    const std::size_t firstIndex = part.indices.size();
    OnPopulateMesh(part.vertices, part.indices);
    const Color tintColor = DrawnColor();
    for (std::size_t i = first; i < part.vertices.size(); ++i) part.vertices[i].color *= tintColor;
    // Indices come relative to this graphic's own vertices; a bad one is dropped with its triangle.
    const std::size_t added = part.vertices.size() - first;
    // Compacts in place: kept never passes the read position, and the resize also drops an
    // incomplete last triangle.
    std::size_t kept = firstIndex;
    for (std::size_t i = firstIndex; i + 2 < part.indices.size(); i += 3) {
        const std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (a >= added || b >= added || c >= added) continue;
        part.indices[kept++] = static_cast<std::uint32_t>(first + a);
        part.indices[kept++] = static_cast<std::uint32_t>(first + b);
        part.indices[kept++] = static_cast<std::uint32_t>(first + c);
    }
    part.indices.resize(kept);
}

}  // namespace engine
