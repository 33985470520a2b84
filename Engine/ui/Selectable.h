#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/PointerHandlers.h"

namespace engine {

// The tints a selectable gives its graphic in each state.
struct ColorBlock {
    Color normal{1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// The base of the controls the player presses: it tracks hover and press and tints its graphic to
// show them. It never takes the keyboard's selection, so after a click nothing stays "selected"
// and the pointer-over-interface test follows the pointer alone.
class Selectable : public Component, public IPointerEnterHandler, public IPointerExitHandler,
                   public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void OnDisable() override;
    void LateUpdate() override;
    void ApplyTint();

private:
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace engine
