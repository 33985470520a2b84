/*
 * Each step moves the index, wraps it and then passes the result to listeners as a float.
 */
#include "Source/views/settings/LanguageSettings.h"

void LanguageSettings::SetMinMaxValues(int minValue, int maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
}

void LanguageSettings::NextValue() {
    ++_currentValue;
    // With a range of 0 to 3, stepping on from 3 gives 0.
    if (_currentValue > _maxValue) _currentValue = _minValue;
    onValueChanged.Invoke(static_cast<float>(_currentValue));
}

void LanguageSettings::PreviousValue() {
    --_currentValue;
    if (_currentValue < 0) _currentValue = _maxValue;
    onValueChanged.Invoke(static_cast<float>(_currentValue));
}
