/*
 * Predicts the number of draw calls by walking the opaque meshes for group changes and adding the
 * sizes of the other lists.
 */
#include "Engine/render/DrawCalls.h"

namespace engine::render {

bool SameInstanceGroup(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.material == b.material && a.texture == b.texture && a.lit == b.lit;
}

int CountDrawCalls(const DrawList& list) {
    int calls = 0;
    const auto& opaque = list.Opaque();
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        // Only neighbours are compared, so the list must be sorted first: A A B A counts 3, A A A
        // B counts 2.
        if (i == 0 || !SameInstanceGroup(opaque[i - 1], opaque[i])) ++calls;
    }
    calls += static_cast<int>(list.Transparent().size());
    calls += static_cast<int>(list.BillboardBatches().size());
    calls += static_cast<int>(list.UiBatches().size());
    return calls;
}

}  // namespace engine::render
