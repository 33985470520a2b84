#pragma once

#include <glm/vec3.hpp>

#include "Engine/physics/Collider.h"

namespace engine {

// A box in its object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : center(center), size(size) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const override;

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace engine
