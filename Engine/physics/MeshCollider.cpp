/*
 * Tests a ray or moving sphere against each complete, valid triangle of a mesh and reports the
 * nearest contact. Vertices are taken to world space as each triangle is tested, so the current
 * transform applies.
 */
#include "Engine/physics/MeshCollider.h"

#include <glm/mat4x4.hpp>

#include "Engine/core/Transform.h"
#include "Engine/physics/CastShapes.h"

namespace engine {

std::optional<RaycastHit> MeshCollider::Cast(const Ray& ray, float radius, float maxDistance) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const auto world = [&](std::uint32_t index) { return glm::vec3(toWorld * glm::vec4(vertices[index], 1.0f)); };
    std::optional<CastContact> best;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Once something is hit, later triangles need only be searched up to that distance.
        const float reach = best ? best->distance : maxDistance;
        if (auto contact = CastShapes::Triangle(ray, radius, reach, world(a), world(b), world(c));
            contact && (!best || contact->distance < best->distance))
            best = contact;
    }
    if (!best) return std::nullopt;
    // The ray point is the sphere's centre at contact, so stepping back by radius along the normal
    // gives the touched point. Physics::CastAll fills in the null collider.
    return RaycastHit{nullptr, ray.GetPoint(best->distance) - best->normal * radius, best->normal, best->distance};
}

}  // namespace engine
