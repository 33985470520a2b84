#pragma once

#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/render/RenderDevice.h"

namespace engine::render {

// The parametric shapes every model of the game is built from. Shapes are centred on the origin
// with +y as their axis. The world is left-handed (+x right, +y up, +z away from a viewer), so a
// triangle seen from outside runs clockwise; numerically, the cross product of its edges
// (b - a) x (c - a) points outward, as its normals do. UV (0, 0) is a texture's top-left.
class MeshBuilder {
public:
    static MeshData Box(const glm::vec3& size);
    // A box whose edges and corners are rounded with the given radius (clamped to half the
    // smallest side); segments is the number of steps around each rounded edge.
    static MeshData RoundedBox(const glm::vec3& size, float radius, int segments);
    static MeshData Cylinder(float radius, float height, int segments);
    static MeshData Cone(float radius, float height, int segments);
    static MeshData Sphere(float radius, int segments, int rings);
    // A ring around the y axis: the tube's centre runs at majorRadius.
    static MeshData Torus(float majorRadius, float minorRadius, int segments, int sides);
    // The profile, points of (radius, height) from bottom to top, turned around the y axis. With
    // smooth false every profile step keeps its own flat normal, the clean low-poly look.
    static MeshData Lathe(std::span<const glm::vec2> profile, int segments, bool smooth = false);
    // A flat rectangle in the xy plane facing -z, UVs 0..1 with (0, 0) at its top-left.
    static MeshData Quad(float width, float height);
    // A playing card lying in the xy plane, thickness along z: a slab with rounded corners. Its
    // front faces -z with UVs 0..1 over the whole face ((0, 0) top-left); the back carries the
    // mirrored UVs so an image reads the right way round once the card is turned over; the rim
    // samples the face's edge so a printed border runs round it.
    static MeshData CardSlab(float width, float height, float thickness, float cornerRadius, int cornerSegments);

    // A flat convex polygon through the given points, facing the given normal whichever way the
    // points run. UVs are 0.
    static MeshData Polygon(std::span<const glm::vec3> outline, const glm::vec3& normal);

    // Adds a shape, moved by a transform, to another, so that a model of many parts is one mesh.
    static void Append(MeshData& into, const MeshData& part, const glm::mat4& transform);
};

}  // namespace engine::render
