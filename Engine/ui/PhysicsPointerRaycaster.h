#pragma once

#include "Engine/physics/Physics.h"
#include "Engine/ui/IPointerRaycaster.h"

namespace engine {

// Lets the pointer reach the scene's colliders: the nearest one on the ray, on the layers of the mask.
class PhysicsPointerRaycaster : public IPointerRaycaster {
public:
    unsigned layerMask = Physics::ALL_LAYERS;

    bool Raycast(const Ray& ray, PointerRaycastResult& hit) override;
};

}  // namespace engine
