#pragma once

#include <string>
#include <string_view>

// Writes a number the way tooltips show it, after a pattern: "#.##" (at most two decimals, no
// integer digit below 1, empty for 0), "#.#", "#" (whole, empty for 0) or "0.##" (at least one
// integer digit). Midpoints round away from zero. A double keeps 15 significant digits and a float
// 7 before the pattern rounds, so float noise such as 0.30000001 never shows. '.' is the decimal
// point.
class NumberPattern {
public:
    static std::string Format(double value, std::string_view pattern);
    static std::string Format(float value, std::string_view pattern);
    static std::string Format(int value, std::string_view pattern);

private:
    static std::string Format(double value, int significantDigits, std::string_view pattern);
};
