#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "Engine/core/Ray.h"

namespace engine {

// Where a moving sphere (radius 0: a point) first touches a shape: the distance along the ray and
// the outward surface normal at the touch.
struct CastContact {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// The geometry of the physics queries. Rays have unit directions; a touch further than maxDistance
// is no touch. A ray (radius 0) starting inside a solid does not touch it; a sphere that already
// overlaps a shape touches it at distance 0, with the normal facing back along the ray.
class CastShapes {
public:
    static std::optional<CastContact> Sphere(const Ray& ray, float radius, float maxDistance, const glm::vec3& center,
                                             float sphereRadius);
    // A box given by its centre, three orthonormal axes and its half extents along them.
    static std::optional<CastContact> Box(const Ray& ray, float radius, float maxDistance, const glm::vec3& center,
                                          const glm::vec3 axes[3], const glm::vec3& halfExtents);
    // A two-sided triangle.
    static std::optional<CastContact> Triangle(const Ray& ray, float radius, float maxDistance, const glm::vec3& a,
                                               const glm::vec3& b, const glm::vec3& c);
};

}  // namespace engine
