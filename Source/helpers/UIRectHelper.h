#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Rect.h"
#include "Engine/ui/RectTransform.h"
#include "Source/helpers/RectTransformData.h"

// Converts points and rectangles between window pixels, the world and the units of the canvas an
// object sits in, and copies or compares rectangle layouts. The canvas space of an object is that
// of the nearest canvas above it, sized by the canvas's own rectangle; window pixels count from
// the lower-left corner.
class UIRectHelper {
public:
    // A window point in the units of the object's canvas; depth kept.
    static glm::vec3 NormalizeForCanvas(const engine::GameObject& transform, const glm::vec3& screenPoint);
    static engine::Rect NormalizeForCanvas(const engine::GameObject& transform, const engine::Rect& screenRect);
    static float NormalizeForCanvasHeight(const engine::GameObject& transform, float value);

    static glm::vec3 NormalizedWorldToScreenPoint(const engine::GameObject& transform, const engine::Camera& camera,
                                                  const glm::vec3& worldPoint);
    static glm::vec3 NormalizedWorldToScreenPoint(const engine::GameObject& transform, const glm::vec3& worldPoint);
    static engine::Rect NormalizedWorldToScreenRect(const engine::GameObject& transform, const engine::Camera& camera,
                                                    const engine::Rect& worldRect);
    static engine::Rect NormalizedWorldToScreenRect(const engine::GameObject& transform, const engine::Rect& worldRect);

    // The rectangle's corners as its canvas places them: for a camera canvas on the window, cut to
    // whole pixels and, with normalize, in canvas units; on other canvases its world corners (which
    // on an overlay already are window pixels).
    static engine::Rect GetRect(const engine::RectTransform& transform, bool normalize);

    // Copies anchors, anchored position, size, pivot, world rotation and local scale.
    static void CopyRectTransform(const engine::RectTransform& from, engine::RectTransform& to);
    static void CopyRectTransform(const RectTransformData& from, engine::RectTransform& to);
    static void CopyRectTransform(const engine::RectTransform& from, RectTransformData& to);

    // Whether every difference of layout lies strictly below range.
    static bool IsEqualWithin(const RectTransformData& a, const engine::RectTransform& b, float range);

    // The size of the object's canvas in its own units; the window's when it has none.
    static glm::vec2 CanvasSize(const engine::GameObject& transform);
};
