#pragma once

#include <memory>

#include "Engine/core/Component.h"

namespace engine {

// Fades, disables or lets the pointer through everything below its object at once. Groups above
// multiply in unless ignoreParentGroups is set.
class CanvasGroup : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

    float alpha = 1.0f;
    // Off: the selectables below take no clicks and show their disabled look.
    bool interactable = true;
    // Off: the graphics below are not hit by the pointer, which reaches what lies behind them.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the selectables on an object may be used, given every group at and above it.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
