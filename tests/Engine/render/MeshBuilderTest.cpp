/*
 * Checks generated meshes by their geometry rather than by stored vertex lists: winding, normals,
 * size, texture coordinates and index offsets. One helper walks the triangles of any convex shape
 * around the origin and serves both the single shapes and a merged mesh. The other tests compare
 * positions, normals or coordinates with values worked out from the builder's arguments.
 */
#include "Engine/render/MeshBuilder.h"

#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace engine::render {
namespace {

// Every triangle of a convex shape around the origin must face away from it, with its vertex
// normals on the same side, and indices must stay inside the vertices.
void ExpectOutwardFacing(const MeshData& mesh, const std::string& name) {
    // A failing ASSERT leaves only this helper, so the caller still goes on to the remaining
    // shapes.
    ASSERT_FALSE(mesh.indices.empty()) << name;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
    int inward = 0, badNormals = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Must come before the vertices are fetched, since an index past the end would read
        // outside the vector.
        ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}), mesh.vertices.size()) << name;
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. Its
        // length is twice the triangle's area, so a nearly zero length means there is no direction
        // to test.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-9f) continue;  // a pole's sliver
        const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
        // The origin lies inside the shape, so the triangle's centre, taken as a vector, points
        // outward and a correct face agrees with it. This does not hold for a torus, which is
        // therefore not tested this way.
        if (glm::dot(face, centre) <= 0.0f) ++inward;
        // Normals must lean to the face's side and have length 1 within 0.001. A vertex used by
        // several triangles is checked once for each, so the total counts corners, not vertices.
        for (const MeshVertex* v : {&a, &b, &c})
            if (glm::dot(v->normal, face) <= 0.0f || std::abs(glm::length(v->normal) - 1.0f) > 1e-3f) ++badNormals;
    }
    EXPECT_EQ(inward, 0) << name;
    EXPECT_EQ(badNormals, 0) << name;
}

TEST(MeshBuilder, ConvexShapesFaceOutward) {
    // Each point is a radius and a height, from bottom to top. Both ends have radius 0, which
    // closes the shape on its axis.
    const glm::vec2 vase[] = {{0, -1}, {0.6f, -1}, {1.0f, 0}, {0.5f, 1}, {0, 1}};
    // The rounded cube asks for a radius of 5 although half its width is only 1; it must still
    // come out as a proper convex shape.
    const std::pair<std::string, std::function<MeshData()>> shapes[] = {
        {"box", [] { return MeshBuilder::Box({2, 3, 4}); }},
        {"rounded box", [] { return MeshBuilder::RoundedBox({2, 3, 4}, 0.4f, 3); }},
        {"rounded cube at full radius", [] { return MeshBuilder::RoundedBox({2, 2, 2}, 5.0f, 4); }},
        {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 12); }},
        {"cone", [] { return MeshBuilder::Cone(1, 2, 12); }},
        {"sphere", [] { return MeshBuilder::Sphere(1, 16, 8); }},
        {"lathe", [&] { return MeshBuilder::Lathe(vase, 10); }},
        {"smooth lathe", [&] { return MeshBuilder::Lathe(vase, 10, true); }},
        {"card slab", [] { return MeshBuilder::CardSlab(6, 8, 0.2f, 0.6f, 4); }},
    };
    for (const auto& [name, build] : shapes) ExpectOutwardFacing(build(), name);
}

TEST(MeshBuilder, ShapesHaveTheirSize) {
    const auto extent = [](const MeshData& mesh) {
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        return high - low;
    };
    const auto near = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(extent(MeshBuilder::RoundedBox({2, 3, 4}, 0.5f, 3)), {2, 3, 4}));
    // With 16 segments, a multiple of four, the ring has vertices on both the x and z axes and
    // reaches the full diameter of 2. A count such as 10 would fall short on one axis.
    EXPECT_TRUE(near(extent(MeshBuilder::Cylinder(1, 2, 16)), {2, 2, 2}));
    EXPECT_TRUE(near(extent(MeshBuilder::CardSlab(6, 8, 0.2f, 0.6f, 4)), {6, 8, 0.2f}));
    const MeshData torus = MeshBuilder::Torus(2, 0.5f, 24, 8);
    // Width is 2 * (2 + 0.5) = 5 and height is 2 * 0.5 = 1.
    EXPECT_TRUE(near(extent(torus), {5, 1, 5}));
    for (const MeshVertex& v : torus.vertices) {
        // The nearest point on the circle through the middle of the tube. Each vertex must be one
        // tube radius away from it. The hole keeps x and z from both being 0, so normalize has a
        // direction to work with.
        const glm::vec3 ring = glm::normalize(glm::vec3(v.position.x, 0, v.position.z)) * 2.0f;
        ASSERT_NEAR(glm::length(v.position - ring), 0.5f, 1e-4f);
    }
}

TEST(MeshBuilder, CardFrontCoversTheWholeTextureTheRightWayUp) {
    const MeshData card = MeshBuilder::CardSlab(6, 8, 0.2f, 0.6f, 4);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : card.vertices) {
        // Keeps only the front face, whose normals point almost straight along -z; the rim and
        // back are skipped.
        if (v.normal.z > -0.99f) continue;
        low = glm::min(low, v.uv);
        high = glm::max(high, v.uv);
        // Left of the face is u 0, the top (+y) is v 0, as the camera at -z reads it.
        EXPECT_NEAR(v.uv.x, v.position.x / 6 + 0.5f, 1e-5f);
        // The card is 8 high around the origin, so y = 4 gives v 0.5 - 0.5 = 0 and y = -4 gives v
        // 1.
        EXPECT_NEAR(v.uv.y, 0.5f - v.position.y / 8, 1e-5f);
    }
    // Together these show that the face uses the full 0 to 1 range. If no vertex had passed the
    // filter, low would still be 1e9 and fail here.
    EXPECT_NEAR(low.x, 0, 1e-5f);
    EXPECT_NEAR(low.y, 0, 1e-5f);
    EXPECT_NEAR(high.x, 1, 1e-5f);
    EXPECT_NEAR(high.y, 1, 1e-5f);
}

// A smooth lathe shares one normal between the two steps that meet at a profile point, so a
// curved outline shades without seams; a faceted one keeps each step's own.
TEST(MeshBuilder, SmoothLatheSharesNormalsWhereStepsMeet) {
    const glm::vec2 profile[] = {{1, -1}, {1.5f, 0}, {1, 1}};
    for (const bool smooth : {false, true}) {
        const MeshData mesh = MeshBuilder::Lathe(profile, 8, smooth);
        // The vertices at the middle point facing -z: the seam's two copies from each step.
        std::vector<glm::vec3> normals;
        for (const MeshVertex& v : mesh.vertices)
            if (std::abs(v.position.y) < 1e-5f && v.position.z < -1.49f) normals.push_back(v.normal);
        // Two steps meet at this ring, and each has two vertices at the seam, which makes four.
        ASSERT_EQ(normals.size(), 4u);
        // Vertices are expected step by step, so entries 0 and 1 belong to the lower step and 2
        // and 3 to the upper one.
        const glm::vec3 below = normals[0], above = normals[2];
        if (smooth) {
            EXPECT_NEAR(glm::length(below - above), 0.0f, 1e-5f);
            EXPECT_NEAR(below.y, 0.0f, 1e-5f) << "the bulge's widest ring faces straight out";
        } else {
            // The outline goes out and back in by 0.5 per unit of height, so the two facet normals
            // have vertical parts of about -0.447 and 0.447. They differ by about 0.89, well above
            // the limit.
            EXPECT_GT(glm::length(below - above), 0.5f);
        }
    }
}

TEST(MeshBuilder, AppendKeepsFacingUnderMirroringTransforms) {
    MeshData merged;
    // A negative scale on one axis mirrors the box and reverses its winding, so Append has to turn
    // the triangles round again for them to face outward.
    MeshBuilder::Append(merged, MeshBuilder::Box({1, 1, 1}), glm::scale(glm::mat4(1.0f), {-2, 1, 1}));
    const std::size_t first = merged.vertices.size();
    MeshBuilder::Append(merged, MeshBuilder::Sphere(1, 8, 4), glm::mat4(1.0f));
    // Both parts are convex and centred on the origin, so the check also holds for the merged
    // mesh.
    ExpectOutwardFacing(merged, "mirrored box with a sphere");
    EXPECT_EQ(merged.indices.back() >= first, true) << "the second part's indices are offset";
}

}  // namespace
}  // namespace engine::render
