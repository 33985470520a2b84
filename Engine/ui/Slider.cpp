/*
 * Turns setter calls and left-button pointer input into one stored value. Setters and range
 * changes go through Apply, which constrains the candidate, stores it, redraws and, when asked,
 * notifies, in that order. Pointer input becomes a fraction of the control's own rectangle first
 * and then takes the same path.
 */
#include "Engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other), IDragHandler(other), fillRect(other.fillRect), handleRect(other.handleRect),
      direction(other.direction), value(other.value), minValue(other.minValue), maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers) {}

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
    // Clamping needs a minimum no greater than the maximum, which SetRange keeps by swapping.
    float v = std::clamp(candidate, minValue, maxValue);
    // Rounding can leave a range with fractional ends: with a maximum of 2.7, 2.7 rounds to 3 and
    // the second clamp returns it to 2.7.
    if (wholeNumbers) v = std::clamp(std::nearbyint(v), minValue, maxValue);  // halves go to the even neighbour
    return v;
}

void Slider::Apply(float newValue, bool notify) {
    const float constrained = Constrain(newValue);
    if (constrained == value) return;
    // Stored before the event, so a listener reading the value sees the new one, and one setting
    // it again stops at the comparison above.
    value = constrained;
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left) MoveTo(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) MoveTo(eventData);
}

void Slider::MoveTo(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect r = rect->GetRect();
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float start = axis == 0 ? r.x : r.y;
    const float length = axis == 0 ? r.width : r.height;
    // With a left edge at -50, a width of 200 and a local x of 100 the fraction is 0.75. A
    // rectangle without length is skipped, as it would divide by zero.
    if (length > 0.0f) SetNormalizedValue((local[axis] - start) / length);
}

void Slider::ShowValue() {
    const float fraction = GetNormalizedValue();
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[axis] = 0.0f;
        fill->anchorMax[axis] = fraction;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = fraction;
        handle->anchorMax[axis] = fraction;
    }
}

}  // namespace engine
