/*
 * Turns argument values into text and keeps them in a small list searched by name. Floating-point
 * numbers go through WriteShortest, which takes the shortest digits and the exponent from to_chars
 * and then lays them out itself, so the result does not depend on any locale.
 */
#include "Engine/localization/LocalizationArgs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// Writes the shortest digits that read back to the same value, laid out in plain notation when the
// decimal exponent lies in [-5, plainLimit) and as d.dddE+XX otherwise.
template <typename T>
std::string WriteShortest(T number, int plainLimit) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Covers negative zero as well, which therefore shows no sign.
    if (number == 0) return "0";

    char buffer[64];
    // Scientific form separates digits from magnitude: 1234.5 gives "1.2345e+03", hence digits
    // "12345" and exponent 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);

    const bool negative = scientific[0] == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.') digits += scientific[i];
    }
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);

    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent < plainLimit) {
        if (exponent < 0) {
            text += "0.";
            // For 0.00123 the exponent is -3, so two zeros go between the point and "123".
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            // Digits before the point: 1234.5 has 4 and splits into "1234" and "5", while 1500 has
            // only the digits "15" and is padded with two zeros.
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += '.';
                text += digits.substr(whole);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    // The exponent has at least two digits: 1.5e-7 becomes "1.5E-07".
    if (exponentDigits.size() < 2) text += '0';
    text += exponentDigits;
    return text;
}

}  // namespace

LocalizationArgs::Value::Value(double number) : text(WriteShortest(number, 15)) {}

// The limit is lower than for double, so 10000000 shows as "1E+07" when passed as a float and in
// plain digits when passed as a double.
LocalizationArgs::Value::Value(float number) : text(WriteShortest(number, 7)) {}

LocalizationArgs& LocalizationArgs::Set(std::string name, Value value) {
    // Replacing keeps the member's position in the list.
    for (Member& member : members) {
        if (member.name == name) {
            member.value = std::move(value);
            return *this;
        }
    }
    members.push_back(Member{std::move(name), std::move(value)});
    return *this;
}

// The constructor does not merge duplicate names, so the first match wins. The pointer refers into
// the list and may dangle once a member is added or replaced.
const std::string* LocalizationArgs::Find(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) return &member.value.Text();
    }
    return nullptr;
}

}  // namespace engine
