/*
 * Casts the pointer's ray against the physics colliders and reports what it finds as a
 * non-interface hit; on a miss the result is left untouched.
 */
#include "Engine/ui/PhysicsPointerRaycaster.h"

#include "Engine/physics/Collider.h"

namespace engine {

bool PhysicsPointerRaycaster::Raycast(const Ray& ray, PointerRaycastResult& hit) {
    RaycastHit found;
    if (!Physics::Raycast(ray, found, Physics::INFINITE_DISTANCE, layerMask) || !found.collider) return false;
    hit.gameObject = found.collider->GetGameObject();
    hit.worldPosition = found.point;
    hit.distance = found.distance;
    hit.isInterface = false;
    return true;
}

}  // namespace engine
