/*
 * Answers scene queries by asking each registered collider for its own first touch. The three
 * public queries all go through CastAll, which validates the ray, filters by layer and sorts by
 * distance. The collider list is shared by the whole process and holds plain pointers it does not
 * own, so a collider must unregister before it is destroyed.
 */
#include "Engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/physics/Collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    const std::vector<RaycastHit> hits = CastAll(ray, 0.0f, maxDistance, layerMask);
    if (hits.empty()) return false;
    // Only written on a hit; after a miss the caller's hit keeps its old contents.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
    return CastAll(ray, 0.0f, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, unsigned layerMask) {
    return CastAll(ray, std::max(radius, 0.0f), maxDistance, layerMask);
}

void Physics::Register(Collider* collider) {
    auto& colliders = Colliders();
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) colliders.push_back(collider);
}

void Physics::Unregister(Collider* collider) { std::erase(Colliders(), collider); }

std::size_t Physics::ColliderCount() { return Colliders().size(); }

std::vector<RaycastHit> Physics::CastAll(const Ray& ray, float radius, float maxDistance, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    // A ray without a direction, or a NaN anywhere, finds nothing rather than garbage.
    const float length = glm::length(ray.direction);
    // The negated comparison also rejects a NaN length. An infinite maxDistance passes, since that
    // is the default.
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(maxDistance) || !std::isfinite(radius)) return hits;
    const Ray unitRay{ray.origin, ray.direction / length};
    for (Collider* collider : Colliders()) {
        const GameObject* object = collider->GetGameObject();
        // The layer number selects one bit: layer 3 needs the bit worth 8 in the mask.
        if (!object || !(layerMask & (1u << object->GetLayer()))) continue;
        if (auto hit = collider->Cast(unitRay, radius, maxDistance)) {
            hit->collider = collider;
            hits.push_back(*hit);
        }
    }
    // Stable, so hits at equal distance stay in registration order and Raycast's choice among them
    // is repeatable.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*>& Physics::Colliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace engine
