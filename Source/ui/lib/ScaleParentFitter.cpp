/*
 * Sets one scale for both axes so that the rectangle fits its parent, and leaves the scale alone
 * when either cannot be measured.
 */
#include "Source/ui/lib/ScaleParentFitter.h"

#include "Engine/core/GameObject.h"
#include "Engine/ui/RectTransform.h"

void ScaleParentFitter::Fit()
{
    if (!IsActiveAndEnabled()) return;
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect ? rect->GetParentRect() : nullptr;
    if (!parent) return;
    const glm::vec2 p = parent->GetSize();
    const glm::vec2 c = rect->GetSize();
    // An empty rectangle on either side has no scale that fits.
    if (p.x <= 0.0f || p.y <= 0.0f || c.x <= 0.0f || c.y <= 0.0f) return;
    // The tighter axis decides: a 200x100 parent and a 100x100 child give 100 / 100 = 1.
    const float s = p.x / p.y > c.x / c.y ? p.y / c.y : p.x / c.x;
    GetTransform().localScale = glm::vec3(s);
}
