/*
 * Keeps a target graphic's tint in step with the pointer and with whether interaction is allowed.
 * Enter, exit and left-button events set the hovered and pressed flags, and ApplyTint turns them
 * into one of four colours.
 */
#include "Engine/ui/Selectable.h"

#include "Engine/ui/CanvasGroup.h"

namespace engine {

// A copy starts neither hovered nor pressed.
Selectable::Selectable(const Selectable& other)
    : Component(other), targetGraphic(other.targetGraphic), colors(other.colors), interactable(other.interactable) {}

// Without a game object only its own flag counts.
bool Selectable::IsInteractable() const {
    return interactable && (!GetGameObject() || CanvasGroup::AllowsInteraction(*GetGameObject()));
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pressed = false;
    ApplyTint();
}

// Clears both flags so the control does not come back hovered or pressed when enabled again.
void Selectable::OnDisable() {
    hovered = false;
    pressed = false;
    ApplyTint();
}

// A canvas group may switch interaction off at any time; the look follows each frame.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Disabled outranks the pointer. A press that leaves the object shows normal, and pressed
    // again on return, because that colour needs both flags.
    if (!IsInteractable())
        graphic->tint = colors.disabled;
    else if (pressed && hovered)
        graphic->tint = colors.pressed;
    else if (hovered)
        graphic->tint = colors.highlighted;
    else
        graphic->tint = colors.normal;
}

}  // namespace engine
