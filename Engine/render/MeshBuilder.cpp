/*
 * Generates indexed triangle meshes centred on the origin, plus flat polygons and transformed
 * copies of other meshes. Boxes and quads are grids of vertices laid on a face, while cylinders,
 * cones, spheres and tori are profiles that Lathe spins about the y axis. All shapes share one
 * convention: triangles run clockwise as seen from outside in a space where x is right, y is up
 * and the viewer at -z looks along +z. Texture v is 0 at the top. Vertices are duplicated wherever
 * a normal or a texture coordinate has to jump.
 */
#include "Engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine::render {

namespace {

constexpr float PI = glm::pi<float>();

// Returns the new vertex's index; builders keep the first one of a patch as the base for its
// triangles.
std::uint32_t AddVertex(MeshData& data, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    data.vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(data.vertices.size() - 1);
}

void AddTriangle(MeshData& data, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    data.indices.insert(data.indices.end(), {a, b, c});
}

// A grid patch of rows x columns vertices, row-major, with rows running up the face and columns
// running right as seen from outside.
void AddGridTriangles(MeshData& data, std::uint32_t first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const auto at = [&](int r, int c) { return first + static_cast<std::uint32_t>(r * columns + c); };
            // For a 2 x 2 patch starting at 0 this gives 0, 2, 3 and then 0, 3, 1: lower left,
            // upper left, upper right, and back along the bottom, both clockwise.
            AddTriangle(data, at(row, column), at(row + 1, column), at(row + 1, column + 1));
            AddTriangle(data, at(row, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
}

// The six faces of a box: outward normal, the direction that reads as right from outside, and up.
struct FaceFrame {
    glm::vec3 normal, right, up;
};
// In each row cross(right, up) is the negated normal. A row that broke this would have its
// triangles facing inward.
constexpr FaceFrame BOX_FACES[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

// The half extent along an axis, whatever the axis's sign: (0, 0, -1) with half (1, 2, 3) gives 3.
float Along(const glm::vec3& axis, const glm::vec3& half) { return std::abs(glm::dot(axis, half)); }

// Sample offsets across one axis of a rounded box face: the flat middle plus the half of each
// rounded edge this face carries, spaced by equal angle.
std::vector<float> RoundedSamples(float half, float radius, int segments) {
    std::vector<float> samples;
    const float inner = half - radius;
    // The tangent turns equal angles into offsets on the flat face, up to 45 degrees, where the
    // next face takes over. With half 1, radius 0.25 and 2 segments, this side gives -1, -0.854
    // and -0.75.
    for (int i = 0; i <= segments; ++i)
        samples.push_back(-inner - radius * std::tan(PI / 4.0f * (1.0f - static_cast<float>(i) / segments)));
    // With no flat middle both sides meet at 0, so the first sample is skipped to avoid a strip of
    // zero width.
    for (int i = inner > 1e-6f ? 0 : 1; i <= segments; ++i)
        samples.push_back(inner + radius * std::tan(PI / 4.0f * static_cast<float>(i) / segments));
    return samples;
}

// Turns the step's direction a quarter clockwise, so a profile going up points away from the axis,
// then spins the result about y. The two points must differ, since a zero vector can't be
// normalized.
glm::vec3 OutwardNormal(const glm::vec2& from, const glm::vec2& to, float angle) {
    const glm::vec2 tangent = to - from;
    const glm::vec2 n = glm::normalize(glm::vec2(tangent.y, -tangent.x));
    return {n.x * std::cos(angle), n.y, n.x * std::sin(angle)};
}

// The outline of a rounded rectangle, clockwise in the xy plane (as a viewer at -z sees it),
// starting at the top of the right edge.
std::vector<glm::vec2> RoundedRectangle(float width, float height, float radius, int segments) {
    // A larger radius would push the corner centres past each other.
    const float r = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    const glm::vec2 inner(width * 0.5f - r, height * 0.5f - r);
    const glm::vec2 centres[] = {{inner.x, inner.y}, {inner.x, -inner.y}, {-inner.x, -inner.y}, {-inner.x, inner.y}};
    const int steps = std::max(segments, 1);
    std::vector<glm::vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners start at 90, 0, -90 and -180 degrees and each sweeps 90 degrees downward,
        // which keeps the whole outline clockwise.
        const float start = PI * 0.5f - static_cast<float>(corner) * PI * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            // Without a radius all points of a corner coincide, so one is enough and the outline
            // has 4 points. With 4 steps a rounded one has 20.
            if (r <= 0.0f && i > 0) break;
            const float angle = start - PI * 0.5f * static_cast<float>(i) / steps;
            outline.push_back(centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

}  // namespace

// Each face has its own 4 vertices, 24 in all, so the normals stay sharp at the edges.
MeshData MeshBuilder::Box(const glm::vec3& size) {
    MeshData data;
    const glm::vec3 half = size * 0.5f;
    for (const FaceFrame& face : BOX_FACES) {
        const glm::vec3 centre = face.normal * Along(face.normal, half);
        const glm::vec3 right = face.right * Along(face.right, half);
        const glm::vec3 up = face.up * Along(face.up, half);
        // The corners go in as lower left, lower right, upper left, upper right, the row-major
        // order AddGridTriangles expects.
        const auto first = AddVertex(data, centre - right - up, face.normal, {0, 1});
        AddVertex(data, centre + right - up, face.normal, {1, 1});
        AddVertex(data, centre - right + up, face.normal, {0, 0});
        AddVertex(data, centre + right + up, face.normal, {1, 0});
        AddGridTriangles(data, first, 2, 2);
    }
    return data;
}

MeshData MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments) {
    const glm::vec3 half = size * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Also keeps a segment count below 1 away from RoundedSamples, which divides by it.
    if (r <= 0.0f || segments < 1) return Box(size);
    MeshData data;
    for (const FaceFrame& face : BOX_FACES) {
        const float halfRight = Along(face.right, half);
        const float halfUp = Along(face.up, half);
        const std::vector<float> across = RoundedSamples(halfRight, r, segments);
        const std::vector<float> upward = RoundedSamples(halfUp, r, segments);
        const glm::vec3 innerHalf = half - glm::vec3(r);
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (float v : upward) {
            for (float u : across) {
                const glm::vec3 onBox = face.normal * Along(face.normal, half) + face.right * u + face.up * v;
                // Clamping finds the nearest point of the box shrunk by r, and the vertex is then
                // pushed out from it by r. With half 1 and r 0.25, the edge point (1, 1, 0) has
                // the inner point (0.75, 0.75, 0) and lands at about (0.927, 0.927, 0). Adjacent
                // faces compute the same position and normal there, so the seam doesn't show.
                const glm::vec3 inner = glm::clamp(onBox, -innerHalf, innerHalf);
                const glm::vec3 offset = onBox - inner;
                const glm::vec3 normal = glm::length(offset) > 1e-6f ? glm::normalize(offset) : face.normal;
                // Texture coordinates come from the flat face, before rounding, so they reach
                // exactly 0 and 1 at its borders.
                AddVertex(data, inner + normal * r, normal, {u / (2 * halfRight) + 0.5f, 0.5f - v / (2 * halfUp)});
            }
        }
        AddGridTriangles(data, first, static_cast<int>(upward.size()), static_cast<int>(across.size()));
    }
    return data;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Runs from the bottom centre outward, up the side and back to the axis, so the steps become
    // bottom cap, side and top cap with normals facing out.
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {radius, h}, {0, h}};
    return Lathe(profile, segments);
}

MeshData MeshBuilder::Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // The slanted step also sets the side's normal: radius 1 and height 2 give the direction (-1,
    // 2), hence the outward normal (0.894, 0.447).
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {0, h}};
    return Lathe(profile, segments);
}

MeshData MeshBuilder::Sphere(float radius, int segments, int rings) {
    std::vector<glm::vec2> profile;
    const int steps = std::max(rings, 2);
    for (int i = 0; i <= steps; ++i) {
        // Runs from the bottom pole to the top one, as Lathe needs for outward normals. With 4
        // rings and radius 1 the ring radii are 0, 0.707, 1, 0.707 and 0.
        const float angle = PI * static_cast<float>(i) / steps;
        // The poles exactly on the axis, so their triangles close without slivers.
        const bool pole = i == 0 || i == steps;
        profile.emplace_back(pole ? 0.0f : radius * std::sin(angle), i == steps ? radius : -radius * std::cos(angle));
    }
    MeshData data = Lathe(profile, segments, true);
    // Lathe derives normals from the straight steps of the profile; on a sphere the exact normal
    // is the direction from the centre, so it replaces them.
    for (MeshVertex& vertex : data.vertices)
        if (glm::length(vertex.position) > 0.0f) vertex.normal = glm::normalize(vertex.position);
    return data;
}

MeshData MeshBuilder::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    std::vector<glm::vec2> profile;
    const int steps = std::max(sides, 3);
    // The last profile point repeats the first, which closes the tube and lets v run its full
    // range.
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / steps;
        profile.emplace_back(majorRadius + minorRadius * std::cos(angle), minorRadius * std::sin(angle));
    }
    MeshData data = Lathe(profile, segments, true);
    for (MeshVertex& vertex : data.vertices) {
        const glm::vec3 flat(vertex.position.x, 0.0f, vertex.position.z);
        // The nearest point on the circle through the middle of the tube; the normal points from
        // it to the vertex. This also makes the normals agree where the profile closes, which
        // Lathe treats as two open ends.
        const glm::vec3 centre = glm::length(flat) > 0.0f ? glm::normalize(flat) * majorRadius : glm::vec3(0.0f);
        vertex.normal = glm::normalize(vertex.position - centre);
    }
    return data;
}

// Spins a profile of (radius, height) points about the y axis. The profile must run with the
// outside on its right, bottom to top for an outer wall, or the surface faces inward. Each step
// gets its own pair of rings, so a cylinder with 16 segments has 3 x 2 x 17 = 102 vertices. Fewer
// than two points give an empty mesh.
MeshData MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments, bool smooth) {
    MeshData data;
    const int around = std::max(segments, 3);
    std::vector<float> lengths{0.0f};
    // Measuring along the profile spreads the texture evenly: a cylinder of radius 1 and height 2
    // has lengths 0, 1, 3, 4 and so v of 1, 0.75, 0.25, 0.
    for (std::size_t i = 1; i < profile.size(); ++i) lengths.push_back(lengths.back() + glm::length(profile[i] - profile[i - 1]));
    // A profile without length would otherwise divide by zero.
    const float total = lengths.back() > 0.0f ? lengths.back() : 1.0f;

    // The normal a profile point has on one side of a step, or averaged over both when smooth.
    const auto normalAt = [&](std::size_t point, std::size_t step, float angle) {
        const glm::vec3 own = OutwardNormal(profile[step], profile[step + 1], angle);
        if (!smooth) return own;
        // The neighbouring step that shares this point: the one below a lower point, above an upper one.
        const bool lower = point == step;
        // The first and last points of the profile have no neighbouring step to average with.
        if (lower ? step == 0 : step + 2 >= profile.size()) return own;
        const glm::vec2 from = lower ? profile[step - 1] : profile[step + 1];
        const glm::vec2 to = lower ? profile[step] : profile[step + 2];
        // A neighbouring step of no length has no direction, so it can't contribute a normal.
        if (glm::length(to - from) <= 1e-7f) return own;
        return glm::normalize(own + OutwardNormal(from, to, angle));
    };

    for (std::size_t step = 0; step + 1 < profile.size(); ++step) {
        // Repeated profile points are skipped for the same reason: normalAt would normalize a zero
        // vector.
        if (glm::length(profile[step + 1] - profile[step]) <= 1e-7f) continue;
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (std::size_t point : {step, step + 1}) {
            // One vertex more than there are segments: the last shares the first one's place but
            // has u = 1, so the texture doesn't run backward across the seam.
            for (int j = 0; j <= around; ++j) {
                // Angle -90 degrees faces -z; growing angles run rightward as seen from outside.
                const float angle = -PI * 0.5f + 2.0f * PI * static_cast<float>(j) / around;
                const glm::vec2 p = profile[point];
                AddVertex(data, {p.x * std::cos(angle), p.y, p.x * std::sin(angle)}, normalAt(point, step, angle),
                          {static_cast<float>(j) / around, 1.0f - lengths[point] / total});
            }
        }
        AddGridTriangles(data, first, 2, around + 1);
    }
    return data;
}

MeshData MeshBuilder::Quad(float width, float height) {
    MeshData data;
    const float w = width * 0.5f, h = height * 0.5f;
    const glm::vec3 normal(0, 0, -1);
    // Same corner order as a face of Box. The quad has one side only, facing -z.
    const auto first = AddVertex(data, {-w, -h, 0}, normal, {0, 1});
    AddVertex(data, {w, -h, 0}, normal, {1, 1});
    AddVertex(data, {-w, h, 0}, normal, {0, 0});
    AddVertex(data, {w, h, 0}, normal, {1, 0});
    AddGridTriangles(data, first, 2, 2);
    return data;
}

MeshData MeshBuilder::CardSlab(float width, float height, float thickness, float cornerRadius, int cornerSegments) {
    MeshData data;
    const std::vector<glm::vec2> outline = RoundedRectangle(width, height, cornerRadius, cornerSegments);
    const float front = -thickness * 0.5f, back = thickness * 0.5f;
    const auto faceUv = [&](const glm::vec2& p, bool mirrored) {
        const float u = p.x / width + 0.5f;
        // Seen from behind, x runs to the left, so u is flipped to keep the back's picture
        // readable: at the right edge u is 1 on the front and 0 on the back.
        return glm::vec2(mirrored ? 1.0f - u : u, 0.5f - p.y / height);
    };
    const auto count = static_cast<std::uint32_t>(outline.size());

    const auto frontCentre = AddVertex(data, {0, 0, front}, {0, 0, -1}, {0.5f, 0.5f});
    for (const glm::vec2& p : outline) AddVertex(data, {p.x, p.y, front}, {0, 0, -1}, faceUv(p, false));
    // A fan around the centre; the modulo closes it. With 4 outline points the last triangle is 0,
    // 4, 1.
    for (std::uint32_t i = 0; i < count; ++i) AddTriangle(data, frontCentre, frontCentre + 1 + i, frontCentre + 1 + (i + 1) % count);

    const auto backCentre = AddVertex(data, {0, 0, back}, {0, 0, 1}, {0.5f, 0.5f});
    for (const glm::vec2& p : outline) AddVertex(data, {p.x, p.y, back}, {0, 0, 1}, faceUv(p, true));
    // The outline appears counter-clockwise from behind, so two corners swap places to face this
    // side outward.
    for (std::uint32_t i = 0; i < count; ++i) AddTriangle(data, backCentre, backCentre + 1 + (i + 1) % count, backCentre + 1 + i);

    // The rim: each outline point's normal bisects the edges that meet there, smooth round the corners.
    const auto rim = static_cast<std::uint32_t>(data.vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero at i =
        // 0.
        const glm::vec2 previous = outline[(i + count - 1) % count], next = outline[(i + 1) % count];
        const glm::vec2 along = glm::normalize(next - previous);
        // The outline is clockwise, so outward is to the left of its direction: going down the
        // right edge, (0, -1) gives (1, 0).
        const glm::vec3 normal(-along.y, along.x, 0.0f);
        // The rim takes its colour from the border of the front picture, held slightly inside it.
        const glm::vec2 uv = glm::clamp(faceUv(outline[i], false), glm::vec2(0.002f), glm::vec2(0.998f));
        AddVertex(data, {outline[i].x, outline[i].y, front}, normal, uv);
        AddVertex(data, {outline[i].x, outline[i].y, back}, normal, uv);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // Rim vertices come in pairs, front then back, so point i starts at rim + 2i and the point
        // after the last is the first again.
        const std::uint32_t a = rim + 2 * i, b = rim + 2 * ((i + 1) % count);
        AddTriangle(data, a, a + 1, b + 1);
        AddTriangle(data, a, b + 1, b);
    }
    return data;
}

// Fans out from the first point, so the outline should be convex. The normal must not be zero, and
// fewer than 3 points give an empty mesh.
MeshData MeshBuilder::Polygon(std::span<const glm::vec3> outline, const glm::vec3& normal) {
    MeshData data;
    if (outline.size() < 3) return data;
    const glm::vec3 n = glm::normalize(normal);
    for (const glm::vec3& point : outline) AddVertex(data, point, n, {0, 0});
    const glm::vec3 face = glm::cross(outline[1] - outline[0], outline[2] - outline[0]);
    // The outline may run either way round: if its first three points face against the normal,
    // every triangle is turned. Those three should not lie on one line, as they alone decide this.
    const bool reversed = glm::dot(face, n) < 0.0f;
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i) {
        if (reversed) AddTriangle(data, 0, i + 1, i);
        else AddTriangle(data, 0, i, i + 1);
    }
    return data;
}

// Copies the part behind what is already there, shifting its indices by the existing vertex count.
// The two meshes must be different objects, because growing one while reading it would invalidate
// the loop.
void MeshBuilder::Append(MeshData& into, const MeshData& part, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling: with x scaled by 2,
    // (1, 1, 0) becomes (0.5, 1, 0) before normalizing. The transform must therefore be
    // invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const MeshVertex& vertex : part.vertices) {
        const glm::vec3 normal = normalMatrix * vertex.normal;
        into.vertices.push_back({glm::vec3(transform * glm::vec4(vertex.position, 1.0f)),
                                 glm::length(normal) > 0.0f ? glm::normalize(normal) : normal, vertex.uv});
    }
    // A mirroring transform turns triangles inside out unless their order is turned with it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const std::uint32_t a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        if (mirrored) AddTriangle(into, a, c, b);
        else AddTriangle(into, a, b, c);
    }
}

}  // namespace engine::render
