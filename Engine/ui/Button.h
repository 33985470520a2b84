#pragma once

#include <memory>

#include "Engine/core/Event.h"
#include "Engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when the player clicks it (press and release on it, no drag)
// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    Button() = default;
    // A copy has no listeners: they belong to whoever subscribed to the original.
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as the pointer would, if it is active and interactable.
    void Press();
};

}  // namespace engine
