#pragma once

#include "Engine/core/Ray.h"
#include "Engine/ui/PointerEventData.h"

namespace engine {

// Finds what the pointer's ray from the main camera hits in the 3D scene, after the interface had
// nothing under the pointer. Raycasters join the event system with AddRaycaster.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // The nearest hit; false when the ray hits nothing this raycaster knows.
    virtual bool Raycast(const Ray& ray, PointerRaycastResult& hit) = 0;
};

}  // namespace engine
