#pragma once

#include "Engine/core/Component.h"
#include "Engine/ui/UiEvent.h"

namespace engine {

// A control holding a value in [minValue, maxValue], optionally whole numbers only. Setting the value
// clamps (and rounds) it; when the stored value changes, onValueChanged is raised with it. Changing
// the range re-clamps the value the same way.
class Slider : public Component {
public:
    float GetValue() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    // A range whose maximum is below its minimum is stored with the two swapped.
    void SetRange(float min, float max);

    bool GetWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    // The value as a fraction of the range, in [0, 1]; setting it moves the value.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    UiEvent<float> onValueChanged;

private:
    float Constrain(float candidate) const;
    void Apply(float newValue, bool notify);

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
};

}  // namespace engine
