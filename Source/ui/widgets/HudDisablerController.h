#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/CanvasGroup.h"

class HudDisabler;

// Hides the heads-up display while any panel below it that hides it is shown, by fading the
// display's canvas groups to transparent.
class HudDisablerController : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;

    // The disablers enabled now.
    std::vector<engine::Ref<HudDisabler>> HudDisablers;
    std::vector<engine::Ref<engine::CanvasGroup>> _disabledObjects;

    // Fades the display out while any disabler is enabled, back in otherwise; only the alpha changes.
    void UpdateHud();
};
