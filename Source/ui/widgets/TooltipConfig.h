#pragma once

#include <functional>
#include <string>

#include "Source/CurrencyAndValue.h"

// What one tooltip shows: an optional title, the body and a second line, and an optional action
// button with the price that enables it.
struct TooltipConfig {
    std::string title;
    std::string text;
    std::string subText;
    bool UseActionButton = false;
    // Called with 1 for a click, or with the hold count while the action button is held.
    std::function<void(int)> ButtonAction;
    CurrencyAndValue Price;
};
