#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/physics/Collider.h"

namespace engine {

// A triangle mesh in its object's local space, hit from either side of each triangle.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    // Indices come in threes; a trailing incomplete triangle and indices out of range are ignored.
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles)
        : vertices(std::move(vertices)), triangles(std::move(triangles)) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const override;

    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
};

}  // namespace engine
