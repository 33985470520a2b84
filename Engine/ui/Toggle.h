#pragma once

#include "Engine/core/Component.h"
#include "Engine/ui/UiEvent.h"

namespace engine {

// An on/off control. Changing its state raises onValueChanged with the new state; setting the state
// it already has raises nothing.
class Toggle : public Component {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Changes the state without raising the event (a screen showing a loaded value).
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The player's click: flips the state when the control is interactable and active.
    void Click();

    UiEvent<bool> onValueChanged;

private:
    bool isOn = false;
    bool interactable = true;
};

}  // namespace engine
