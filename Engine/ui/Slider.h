#pragma once

#include <memory>

#include "Engine/core/Ref.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/UiEvent.h"

namespace engine {

// A control holding a value in [minValue, maxValue], optionally whole numbers only. Setting the value
// clamps (and rounds) it; when the stored value changes, onValueChanged is raised with it. Changing
// the range re-clamps the value the same way. Pressing or dragging along its rectangle (left to
// right, or bottom to top) sets the value; the fill stretches to it and the handle sits at it.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Slider() = default;
    // A copy has no listeners: they belong to whoever subscribed to the original.
    Slider(const Slider& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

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

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    UiEvent<float> onValueChanged;

protected:
    void OnEnable() override { ShowValue(); }

private:
    float Constrain(float candidate) const;
    void Apply(float newValue, bool notify);
    void MoveTo(const PointerEventData& eventData);
    void ShowValue();

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
};

}  // namespace engine
