#include "Engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::Click() {
    if (interactable && IsActiveAndEnabled()) SetIsOn(!isOn);
}

}  // namespace engine
