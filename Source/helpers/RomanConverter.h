#pragma once

#include <string>

// Writes small positive numbers as Roman numerals for the upgrade buttons, or as Chinese numerals
// behind a middle dot when the player reads Chinese.
class RomanConverter {
public:
    // Under "zh-Hans" and "zh-Hant" (compared exactly): "·" and the Chinese numeral, for any number.
    // Otherwise: the Roman numeral for 1..3999, plain digits above 3999, and std::out_of_range
    // ("Input must be 1+") for 0 and below.
    static std::string ToRoman(int number);

private:
    static std::string ToChinese(int n);
};
