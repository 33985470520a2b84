/*
 * Turns the list of enabled disablers into an alpha of 0 or 1 for its canvas groups.
 */
#include "Source/ui/widgets/HudDisablerController.h"

std::unique_ptr<engine::Component> HudDisablerController::Clone() const
{
    auto copy = std::make_unique<HudDisablerController>();
    // HudDisablers is left empty in the copy, because disablers add themselves when enabled.
    copy->_disabledObjects = _disabledObjects;
    return copy;
}

void HudDisablerController::UpdateHud()
{
    const float alpha = HudDisablers.empty() ? 1.0f : 0.0f;
    for (const engine::Ref<engine::CanvasGroup>& group : _disabledObjects)
        if (engine::CanvasGroup* live = group.Get()) live->alpha = alpha;
}
