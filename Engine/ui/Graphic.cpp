/*
 * Looks up the rectangle and canvas afresh at each call, and tests pointer hits against the whole
 * rectangle, so a graphic without one is never hit.
 */
#include "Engine/ui/Graphic.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(true); }

bool Graphic::IsRaycastHit(glm::vec2 localPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsLocalPoint(localPoint);
}

}  // namespace engine
