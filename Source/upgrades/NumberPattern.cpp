/*
 * Formats numbers by working on decimal digits as text rather than on binary fractions. The public
 * overloads choose a precision and pass to the private one, which checks the pattern, extracts
 * digits and a power of ten, rounds them, then lays them out around the point. Rounding thus
 * happens twice: first to the significant digits, then to the pattern's decimals.
 */
#include "Source/upgrades/NumberPattern.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

std::string NumberPattern::Format(double value, std::string_view pattern)
{
    return Format(value, 15, pattern);
}

std::string NumberPattern::Format(float value, std::string_view pattern)
{
    // Widening alone would expose float noise: 0.3f becomes about 0.300000012, which seven digits
    // bring back to 0.3.
    return Format(static_cast<double>(value), 7, pattern);
}

std::string NumberPattern::Format(int value, std::string_view pattern)
{
    return Format(static_cast<double>(value), 15, pattern);
}

std::string NumberPattern::Format(double value, int significantDigits, std::string_view pattern)
{
    const size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    // Checked before the value, so an unsupported pattern throws even for NaN or infinity.
    if ((integerPart != "#" && integerPart != "0") || fractionPart.find_first_not_of('#') != std::string_view::npos) {
        throw std::invalid_argument("Unknown number pattern");
    }
    const int decimals = static_cast<int>(fractionPart.size());
    const bool keepIntegerZero = integerPart == "0";
    if (!std::isfinite(value)) return value != value ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");

    // The leading significant digits, and the power of ten of the first one.
    std::string digits;
    int firstPower = 0;
    if (value != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
        const std::string text = buffer;
        const size_t e = text.find('e');
        // Skips the point at index 1, so "1.25e+01" gives digits "125" and firstPower 1.
        digits = text.substr(0, 1) + text.substr(2, e - 2);
        firstPower = std::atoi(text.c_str() + e + 1);
    }

    // Keep the digits down to the last decimal of the pattern, rounding the first dropped digit
    // half away from zero.
    const int kept = firstPower + 1 + decimals;
    // A negative count means the value is under a tenth of the last decimal place, too small to
    // round up. Zero still can: 0.006 under "#.##" keeps no digits but its 6 carries, giving
    // ".01".
    if (kept < 0) {
        digits.clear();
    } else if (kept < static_cast<int>(digits.size())) {
        const bool roundUp = digits[kept] >= '5';
        digits.resize(kept);
        if (roundUp) {
            // Carries through trailing nines. 0.996 under "#.##" keeps "99", which turns to "00",
            // gains a leading 1 and moves up one power, ending as "1".
            int i = kept - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++firstPower;
            }
        }
    }

    // Lay the digits out around the decimal point.
    std::string whole;
    std::string fraction;
    for (int power = firstPower, i = 0; i < static_cast<int>(digits.size()); --power, ++i) {
        if (power >= 0) whole += digits[i];
        else fraction += digits[i];
    }
    // Refills integer places beyond the available digits; for zero, which has no digits, it adds a
    // single '0' that is cleared below.
    for (int power = firstPower - static_cast<int>(digits.size()); power >= 0; --power) whole += '0';
    // Restores the zeros between the point and the first digit: firstPower -3 needs two.
    if (firstPower < -1 && !digits.empty()) fraction.insert(0, static_cast<size_t>(-firstPower - 1), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
    if (whole == "0") whole.clear();

    // Decided after rounding and before the sign, so a tiny negative never prints as "-0".
    const bool isZero = whole.empty() && fraction.empty();
    if (isZero) return keepIntegerZero ? "0" : "";
    if (whole.empty() && keepIntegerZero) whole = "0";
    std::string result = value < 0 ? "-" : "";
    result += whole;
    if (!fraction.empty()) result += "." + fraction;
    return result;
}
