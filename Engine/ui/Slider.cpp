#include "Engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Slider::SetValue(float newValue) { Apply(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Apply(newValue, false); }

void Slider::SetRange(float min, float max) {
    if (max < min) std::swap(min, max);
    minValue = min;
    maxValue = max;
    Apply(value, true);
}

void Slider::SetWholeNumbers(bool valueWhole) {
    wholeNumbers = valueWhole;
    Apply(value, true);
}

float Slider::GetNormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    Apply(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f), true);
}

float Slider::Constrain(float candidate) const {
    // A non-number from outside falls back to the bottom of the range.
    if (std::isnan(candidate)) candidate = minValue;
    float v = std::clamp(candidate, minValue, maxValue);
    if (wholeNumbers) v = std::clamp(std::nearbyint(v), minValue, maxValue);  // halves go to the even neighbour
    return v;
}

void Slider::Apply(float newValue, bool notify) {
    const float constrained = Constrain(newValue);
    if (constrained == value) return;
    value = constrained;
    if (notify) onValueChanged.Invoke(value);
}

}  // namespace engine
