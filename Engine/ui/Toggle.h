#pragma once

#include <memory>

#include "Engine/core/Ref.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/UiEvent.h"

namespace engine {

// An on/off control. Changing its state raises onValueChanged with the new state; setting the state
// it already has raises nothing. Its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy has no listeners: they belong to whoever subscribed to the original.
    Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), isOn(other.isOn) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }

    Ref<Graphic> graphic;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Changes the state without raising the event (a screen showing a loaded value).
    void SetIsOnWithoutNotify(bool value);

    // The player's click: flips the state when the control is interactable and active.
    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    UiEvent<bool> onValueChanged;

protected:
    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    bool isOn = false;
};

}  // namespace engine
