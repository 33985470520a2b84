/*
 * Casts a ray or moving sphere against a ball whose centre and radius are first taken to world
 * space.
 */
#include "Engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Transform.h"
#include "Engine/physics/CastShapes.h"

namespace engine {

std::optional<RaycastHit> SphereCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    // Absolute values keep a mirrored scale from giving a negative radius: radius 0.5 with scale
    // (1, -3, 2) becomes 1.5.
    const float worldRadius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    const auto contact =
        CastShapes::Sphere(ray, castRadius, maxDistance, transform.TransformPoint(center), worldRadius);
    if (!contact) return std::nullopt;
    return RaycastHit{nullptr, ray.GetPoint(contact->distance) - contact->normal * castRadius, contact->normal,
                      contact->distance};
}

}  // namespace engine
