#pragma once

#include <limits>
#include <vector>

#include "Engine/core/Ray.h"
#include "Engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The scene queries: rays and swept spheres against every enabled collider whose object's layer
// is in the mask (Layers::GetMask builds masks from layer names). Game thread only.
class Physics {
public:
    static constexpr unsigned ALL_LAYERS = ~0u;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest hit; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        unsigned layerMask = ALL_LAYERS);
    // Every collider the ray hits, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              unsigned layerMask = ALL_LAYERS);
    // Every collider a sphere of the given radius touches while moving along the ray, nearest first.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = INFINITE_DISTANCE,
                                                 unsigned layerMask = ALL_LAYERS);

    // Colliders join while enabled; they call these themselves.
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    static std::size_t ColliderCount();

private:
    static std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, unsigned layerMask);
    static std::vector<Collider*>& Colliders();
};

}  // namespace engine
