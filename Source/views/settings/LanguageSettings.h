#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UiEvent.h"

// The language stepper of the settings panel: a caption, the chosen language's name and two arrows
// that step the locale index, wrapping at both ends.
class LanguageSettings : public engine::Component {
public:
    // Raised with the new index after each step.
    engine::UiEvent<float> onValueChanged;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> languageLabel;

    void SetMinMaxValues(int minValue, int maxValue);
    // Shows an index without raising onValueChanged.
    void SetValue(int value) { _currentValue = value; }
    int GetValue() const { return _currentValue; }
    void NextValue();
    void PreviousValue();

private:
    int _currentValue = 0;
    int _minValue = 0;
    int _maxValue = 0;
};
