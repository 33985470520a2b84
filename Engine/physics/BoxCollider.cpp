/*
 * Casts a ray or sphere against the box in world space, by reading the box's axes, scale and
 * centre from the object's matrix and leaving the geometry to CastShapes::Box.
 */
#include "Engine/physics/BoxCollider.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "Engine/core/Transform.h"
#include "Engine/physics/CastShapes.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Cast(const Ray& ray, float radius, float maxDistance) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    glm::vec3 axes[3];
    glm::vec3 halfExtents;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(toWorld[i]);
        const float scale = glm::length(column);
        // A box flattened to nothing cannot be hit.
        if (!(scale > 0.0f)) return std::nullopt;
        axes[i] = column / scale;
        // The column length is the object's scale on that axis: size 2 at scale 3 gives a half
        // extent of 3. A negative size counts as positive.
        halfExtents[i] = std::fabs(size[i]) * 0.5f * scale;
    }
    const glm::vec3 worldCenter(toWorld * glm::vec4(center, 1.0f));
    const auto contact = CastShapes::Box(ray, radius, maxDistance, worldCenter, axes, halfExtents);
    if (!contact) return std::nullopt;
    // The contact distance locates the sphere's centre; stepping back by the radius along the
    // normal gives the point on the surface.
    return RaycastHit{nullptr, ray.GetPoint(contact->distance) - contact->normal * radius, contact->normal,
                      contact->distance};
}

}  // namespace engine
