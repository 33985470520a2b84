#pragma once

#include <string>

// One row of a locale's number suffix table: amounts from 10^tenPowerExponent on take suffix.
struct LocaleNumberFormatData {
    int tenPowerExponent;
    std::string suffix;
};
