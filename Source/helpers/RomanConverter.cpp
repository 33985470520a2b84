/*
 * Writes a number as a Roman or Chinese numeral, chosen by the selected locale on each call. Both
 * routes split it into decimal digits and join the pieces from the highest place down, and both
 * fall back to plain digits above their range.
 */
#include "Source/helpers/RomanConverter.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "Engine/localization/Localization.h"

namespace {

constexpr std::array<std::string_view, 4> THOUSANDS = {"", "M", "MM", "MMM"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
constexpr std::array<std::string_view, 10> TENS = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
constexpr std::array<std::string_view, 10> ONES = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

constexpr std::array<std::string_view, 10> Digits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view THOUSAND = "千";
constexpr std::string_view HUNDRED = "百";
constexpr std::string_view TEN = "十";
constexpr std::string_view ZERO = "零";

bool EndsWithZero(const std::string& sb) { return sb.ends_with(ZERO); }

void AppendZeroOnce(std::string& sb) {
    if (!EndsWithZero(sb)) sb += ZERO;
}

}  // namespace

std::string RomanConverter::ToRoman(int number) {
    const auto code = engine::Localization::GetSelectedLocaleCode();
    if (code == "zh-Hans" || code == "zh-Hant") return "·" + ToChinese(number);
    if (number <= 0) throw std::out_of_range("number: Input must be 1+");
    if (number > 3999) return std::to_string(number);

    std::string roman;
    // Each table entry holds a whole decimal place, subtractive forms included: 1994 gives M, CM,
    // XC, IV.
    roman += THOUSANDS[number / 1000];
    roman += HUNDREDS[number / 100 % 10];
    roman += TENS[number / 10 % 10];
    roman += ONES[number % 10];
    return roman;
}

std::string RomanConverter::ToChinese(int n) {
    if (n < 0 || n > 9999) return std::to_string(n);
    if (n == 0) return std::string(ZERO);

    const int th = n / 1000;
    const int hu = n / 100 % 10;
    const int te = n / 10 % 10;
    const int on = n % 10;

    std::string sb;
    if (th > 0) {
        sb += Digits[th];
        sb += THOUSAND;
    }
    if (hu > 0) {
        sb += Digits[hu];
        sb += HUNDRED;
    } else if (th > 0) {
        // Trailing zeros are not spoken: 1000 is "一千".
        if (te == 0 && on == 0) return sb;
        // A gap inside the number is marked by one zero: 1050 is "一千零五十".
        AppendZeroOnce(sb);
    }
    if (te > 0) {
        // A leading one is dropped only for 10 to 19: 12 is "十二", but 112 is "一百一十二".
        if (!(th == 0 && hu == 0 && te == 1)) sb += Digits[te];
        sb += TEN;
        if (on == 0) return sb;
    } else {
        if (on == 0) return sb;
        // For 1005 the empty hundreds have already added the zero, so no second one follows; 105
        // gets its zero here.
        if (th > 0 || hu > 0) AppendZeroOnce(sb);
    }
    sb += Digits[on];
    return sb;
}
