/*
 * Collects one frame's geometry into flat arrays and puts it into drawing order. The Add methods
 * append, and billboards and interface triangles join the previous batch when they continue it
 * with the same state. Sort then orders the meshes and the interface runs, rewriting the index
 * array if runs moved, so that a batch always describes one contiguous range. Camera, viewport and
 * lighting are kept apart from the geometry and survive Clear.
 */
#include "Engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine::render {

namespace {

bool SameUiRun(const UiBatch& a, const UiBatch& b) {
    // These are the settings that must match for two runs to share a draw; sequence and index
    // range are left out because merging reconciles them.
    return a.space == b.space && a.canvasOrder == b.canvasOrder && a.texture == b.texture && a.clip == b.clip;
}

}  // namespace

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    billboards.clear();
    billboardBatches.clear();
    uiVertices.clear();
    uiIndices.clear();
    uiBatches.clear();
    nextUiSequence = 0;
}

void DrawList::SetCamera(const glm::mat4& viewMatrix, const glm::mat4& projectionMatrix, const glm::vec3& position) {
    view = viewMatrix;
    projection = projectionMatrix;
    cameraPosition = position;
}

void DrawList::SetViewport(int width, int height) {
    viewportWidth = width;
    viewportHeight = height;
}

void DrawList::AddMesh(const MeshDraw& draw) {
    // Mesh id 0 stands for no mesh and is dropped.
    if (draw.mesh == 0) return;
    (draw.transparent ? transparent : opaque).push_back(draw);
}

void DrawList::AddBillboards(TextureId texture, BlendMode blend, std::span<const Billboard> quads) {
    if (quads.empty()) return;
    const auto first = static_cast<std::uint32_t>(billboards.size());
    billboards.insert(billboards.end(), quads.begin(), quads.end());
    if (!billboardBatches.empty()) {
        BillboardBatch& last = billboardBatches.back();
        // A batch can grow only if its range ends where the new quads begin: first 10 and count 5
        // accepts quads starting at 15.
        if (last.texture == texture && last.blend == blend && last.first + last.count == first) {
            last.count += static_cast<std::uint32_t>(quads.size());
            return;
        }
    }
    billboardBatches.push_back({texture, blend, first, static_cast<std::uint32_t>(quads.size())});
}

void DrawList::AddUi(UiSpace space, int canvasOrder, TextureId texture, const ClipRect& clip,
                     std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices) {
    // Returning before the vertices are copied keeps unused ones out of the buffer.
    if (indices.empty()) return;
    const auto base = static_cast<std::uint32_t>(uiVertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(uiIndices.size());
    uiVertices.insert(uiVertices.end(), vertices.begin(), vertices.end());
    uiIndices.reserve(uiIndices.size() + indices.size());
    // Indices are rebased onto the shared vertex array: with 4 vertices already stored, 0, 1, 2
    // become 4, 5, 6.
    for (std::uint32_t index : indices) uiIndices.push_back(base + index);

    const UiBatch batch{space, canvasOrder, texture, clip, firstIndex, static_cast<std::uint32_t>(indices.size()),
                        nextUiSequence++};
    // A merged run keeps the earlier sequence number. The number taken for the new part leaves a
    // gap, which is harmless as only the order matters.
    if (!uiBatches.empty() && SameUiRun(uiBatches.back(), batch)) {
        uiBatches.back().indexCount += batch.indexCount;
        return;
    }
    uiBatches.push_back(batch);
}

void DrawList::Sort() {
    // Grouping equal materials, textures and meshes next to each other lets the device draw each
    // group as one instanced call.
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        // These are the four fields SameInstanceGroup compares, so meshes that can share a call
        // end up adjacent. Materials compare by address, so which group comes first carries no
        // meaning.
        return std::tie(a.material, a.texture, a.mesh, a.lit) < std::tie(b.material, b.texture, b.mesh, b.lit);
    });

    const glm::vec3 eye = cameraPosition;
    const auto distance = [&eye](const MeshDraw& draw) {
        const glm::vec3 offset = glm::vec3(draw.model[3]) - eye;
        // The squared distance gives the same order as the distance and saves the root. Column 3
        // of the model matrix is the mesh's origin in the world.
        return offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    };
    // The farthest is drawn first so that nearer surfaces blend over it; equal distances keep the
    // order of adding.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [&distance](const MeshDraw& a, const MeshDraw& b) { return distance(a) > distance(b); });

    SortUi();
}

void DrawList::SortUi() {
    // World canvases stand in the scene and go first; screen canvases overlay them.
    const auto before = [](const UiBatch& a, const UiBatch& b) {
        // The enum lists Screen before World, so comparing its values directly would put the
        // overlay first.
        const int aRank = a.space == UiSpace::World ? 0 : 1, bRank = b.space == UiSpace::World ? 0 : 1;
        return std::tie(aRank, a.canvasOrder, a.sequence) < std::tie(bRank, b.canvasOrder, b.sequence);
    };
    // Runs already in order have their indices in order as well, so the copy is skipped.
    if (!std::is_sorted(uiBatches.begin(), uiBatches.end(), before)) {
        std::stable_sort(uiBatches.begin(), uiBatches.end(), before);
        // Lay the indices out in drawing order so that runs which became neighbours can merge.
        std::vector<std::uint32_t> ordered;
        ordered.reserve(uiIndices.size());
        for (UiBatch& batch : uiBatches) {
            const auto first = static_cast<std::uint32_t>(ordered.size());
            ordered.insert(ordered.end(), uiIndices.begin() + batch.firstIndex,
                           uiIndices.begin() + batch.firstIndex + batch.indexCount);
            // Updated only after the old range was copied. If A held indices 0 to 5 and B 6 to 11,
            // and B sorts first, B now starts at 0 and A at 6.
            batch.firstIndex = first;
        }
        uiIndices.swap(ordered);
    }

    // Compacts in place: kept never passes i, so no run is overwritten before it is read.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < uiBatches.size(); ++i) {
        // Equal settings are not enough; the ranges must also touch, because a merged run is a
        // single start and count.
        if (kept > 0 && SameUiRun(uiBatches[kept - 1], uiBatches[i]) &&
            uiBatches[kept - 1].firstIndex + uiBatches[kept - 1].indexCount == uiBatches[i].firstIndex) {
            uiBatches[kept - 1].indexCount += uiBatches[i].indexCount;
            continue;
        }
        uiBatches[kept++] = uiBatches[i];
    }
    uiBatches.resize(kept);
}

}  // namespace engine::render
