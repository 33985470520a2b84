#pragma once

#include "Engine/core/Camera.h"
#include "Engine/ui/Rect.h"
#include "Engine/ui/RectTransform.h"

// Measures a UI rectangle in world space or on the screen, for placing tooltips and reward effects.
class RectTransformExtensions {
public:
    // From the lower-left world corner to the upper-right one; depth is ignored.
    static engine::Rect GetWorldRect(const engine::RectTransform& rectangle);
    // The screen bounding box of the four corners seen through camera; depth is ignored.
    static engine::Rect GetScreenRect(const engine::RectTransform& rectangle, const engine::Camera& camera);
};
