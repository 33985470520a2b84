#pragma once

#include <glm/vec3.hpp>

#include "Engine/physics/Collider.h"

namespace engine {

// A ball in its object's local space; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center, float radius) : center(center), radius(radius) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
    std::optional<RaycastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;

    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace engine
