#pragma once

#include <optional>

#include "Engine/core/Component.h"
#include "Engine/core/Ray.h"
#include "Engine/physics/RaycastHit.h"

namespace engine {

// A shape that physics queries can hit. It takes part while it is enabled on an active object,
// on its object's layer.
class Collider : public Component {
public:
    ~Collider() override;

    // The first touch of a sphere of the given radius moving along the ray (radius 0: the ray
    // itself) within maxDistance. A ray that starts inside the shape does not hit it; a sphere that
    // already overlaps it hits at distance 0.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const = 0;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
