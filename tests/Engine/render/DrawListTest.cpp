/*
 * Feeds meshes, UI quads and billboards into a draw list and checks the order and grouping that
 * come out. Adding already joins neighbouring UI quads or billboards that can share a draw; Sort
 * then reorders the meshes and UI and joins runs that have become neighbours. A null device counts
 * the draw calls that result for the meshes.
 */
#include "Engine/render/DrawList.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/core/Material.h"
#include "Engine/render/NullRenderDevice.h"

namespace engine::render {
namespace {

MeshDraw MeshAt(MeshId mesh, const Material* material, const glm::vec3& where, bool transparent = false) {
    MeshDraw draw;
    draw.mesh = mesh;
    draw.material = material;
    draw.model = glm::translate(glm::mat4(1.0f), where);
    draw.transparent = transparent;
    return draw;
}

// Each quad adds four vertices and six indices, so the index counts expected below are multiples
// of six. The indices count from the quad's own first vertex; the list has to shift them.
void AddQuad(DrawList& list, UiSpace space, int order, TextureId texture, const ClipRect& clip = {}) {
    const UiVertex vertices[4];
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    list.AddUi(space, order, texture, clip, vertices, indices);
}

TEST(DrawListSort, GroupsOpaqueByMaterialAndOrdersTransparentBackToFront) {
    const Material wood("Wood"), cloth("Cloth");
    DrawList list;
    // Seen from z = -10, the transparent meshes at z 5, 40 and 20 are 15, 50 and 30 away. Farthest
    // first therefore gives meshes 4, 5, 3.
    list.SetCamera(glm::mat4(1.0f), glm::mat4(1.0f), {0, 0, -10});
    list.AddMesh(MeshAt(1, &wood, {0, 0, 0}));
    list.AddMesh(MeshAt(2, &cloth, {0, 0, 0}));
    list.AddMesh(MeshAt(1, &wood, {1, 0, 0}));
    list.AddMesh(MeshAt(3, &wood, {0, 0, 5}, true));
    list.AddMesh(MeshAt(4, &wood, {0, 0, 40}, true));
    list.AddMesh(MeshAt(5, &wood, {0, 0, 20}, true));
    list.AddMesh(MeshAt(0, &wood, {0, 0, 0}));  // no mesh: nothing to draw
    list.Sort();

    ASSERT_EQ(list.Opaque().size(), 3u);
    // The wood draws were added on either side of the cloth one, so they are neighbours only after
    // sorting. They share mesh and material, which lets one instanced call draw both.
    EXPECT_EQ(list.Opaque()[0].material, list.Opaque()[1].material) << "the two wood draws sit together";
    ASSERT_EQ(list.Transparent().size(), 3u);
    EXPECT_EQ(list.Transparent()[0].mesh, 4u);
    EXPECT_EQ(list.Transparent()[1].mesh, 5u);
    EXPECT_EQ(list.Transparent()[2].mesh, 3u);

    NullRenderDevice device;
    device.Draw(list);
    EXPECT_EQ(device.LastDrawCalls(), 2 + 3) << "one instanced call per opaque group, one per transparent mesh";
}

TEST(DrawListSort, OrdersUiByCanvasThenSequenceAndMergesRuns) {
    DrawList list;
    // Equal order-5 quads are added with others between them, so they cannot join until Sort
    // brings them together.
    AddQuad(list, UiSpace::Screen, 5, 7);
    AddQuad(list, UiSpace::Screen, 1, 7);
    AddQuad(list, UiSpace::Screen, 5, 7);
    AddQuad(list, UiSpace::World, 9, 7);
    AddQuad(list, UiSpace::Screen, 1, 8);
    AddQuad(list, UiSpace::Screen, 1, 8, {0, 0, 10, 10});
    list.Sort();

    struct Want { UiSpace space; int order; TextureId texture; std::uint32_t indices; };
    // World comes before Screen in spite of its order of 9. Within Screen the order decides, then
    // the sequence of adding. The counts add up to 36, six for each of the six quads, so no quad
    // is lost.
    const Want want[] = {
        {UiSpace::World, 9, 7, 6},
        {UiSpace::Screen, 1, 7, 6},
        {UiSpace::Screen, 1, 8, 6},
        {UiSpace::Screen, 1, 8, 6},  // another clip rectangle keeps its own run
        {UiSpace::Screen, 5, 7, 12},  // the two order-5 quads became neighbours and merged
    };
    const auto& batches = list.UiBatches();
    ASSERT_EQ(batches.size(), std::size(want));
    // Running sum of the index counts; each run must start where the previous one ended, without
    // gaps or overlap.
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].space, want[i].space) << i;
        EXPECT_EQ(batches[i].canvasOrder, want[i].order) << i;
        EXPECT_EQ(batches[i].texture, want[i].texture) << i;
        EXPECT_EQ(batches[i].indexCount, want[i].indices) << i;
        EXPECT_EQ(batches[i].firstIndex, next) << "runs lie in drawing order in the index buffer";
        next += batches[i].indexCount;
    }
    // The merged order-5 run still points at the vertices of the first and third quads.
    const auto& indices = list.UiIndices();
    // Sort moves indices but leaves vertices in the order they were added. The third quad
    // therefore still starts at vertex 2 * 4 = 8, found six indices into the merged run.
    EXPECT_EQ(indices[batches[4].firstIndex], 0u);
    EXPECT_EQ(indices[batches[4].firstIndex + 6], 8u);
}

TEST(DrawListAdd, OffsetsUiIndicesAndMergesBillboardsOfOneTexture) {
    DrawList list;
    AddQuad(list, UiSpace::Screen, 0, 1);
    AddQuad(list, UiSpace::Screen, 0, 1);
    // Two neighbouring quads with equal settings join while being added, without Sort. Index 6 is
    // the second quad's first, its own 0 shifted by the four vertices before it.
    ASSERT_EQ(list.UiBatches().size(), 1u);
    EXPECT_EQ(list.UiIndices()[6], 4u);

    const Billboard quads[3];
    list.AddBillboards(2, BlendMode::Additive, quads);
    list.AddBillboards(2, BlendMode::Additive, quads);
    list.AddBillboards(2, BlendMode::Alpha, quads);
    ASSERT_EQ(list.BillboardBatches().size(), 2u);
    // The two additive calls join into 3 + 3 = 6 billboards. The alpha ones share the texture but
    // not the blend mode, so they start a batch of their own at 6.
    EXPECT_EQ(list.BillboardBatches()[0].count, 6u);
    EXPECT_EQ(list.BillboardBatches()[1].first, 6u);

    list.Clear();
    EXPECT_TRUE(list.UiBatches().empty());
    EXPECT_TRUE(list.Billboards().empty());
}

}  // namespace
}  // namespace engine::render
