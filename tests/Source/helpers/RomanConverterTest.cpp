/*
 * Checks that numbers are written as Roman numerals, or as Chinese numerals behind a dot when
 * zh-Hans or zh-Hant is selected. The selected locale is global, so the fixture clears it after
 * each test.
 */
#include "Source/helpers/RomanConverter.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"

namespace {

using engine::Localization;

class RomanConverterTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::ClearSelectedLocale(); }
};

TEST_F(RomanConverterTest, WritesRomanNumeralsOutsideChinese) {
    struct Case {
        int number;
        std::string want;
    };
    const Case cases[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"}, {400, "CD"},
        {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "4000"}, {123456, "123456"},
    };
    // Locale codes are matched with case here: zh-hans in lower case gets Roman numerals. From
    // 4000 up plain digits are written.
    for (const char* locale : {"en", "ja", "ko", "zh-hans"}) {
        Localization::SetSelectedLocale(locale);
        for (const auto& c : cases) EXPECT_EQ(RomanConverter::ToRoman(c.number), c.want) << c.number << " in " << locale;
    }
    Localization::ClearSelectedLocale();
    EXPECT_EQ(RomanConverter::ToRoman(12), "XII");
}

TEST_F(RomanConverterTest, RejectsZeroAndBelowOutsideChinese) {
    Localization::SetSelectedLocale("en");
    for (int number : {0, -1, -4000}) {
        try {
            RomanConverter::ToRoman(number);
            // Getting here means nothing was thrown.
            ADD_FAILURE() << number;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("Input must be 1+"), std::string::npos);
        }
    }
}

TEST_F(RomanConverterTest, WritesChineseNumeralsBehindAMiddleDot) {
    struct Case {
        int number;
        std::string want;
    };
    // 10, 12 and 15 drop the leading one (十二), but 110 keeps it (一百一十). A gap of zeros inside a
    // number is one 零, as in 105 and 3005, and trailing zeros are left out. 12000 and -3 are
    // written as plain digits after the dot.
    const Case cases[] = {
        {0, "·零"},         {5, "·五"},           {10, "·十"},           {12, "·十二"},
        {15, "·十五"},       {20, "·二十"},         {105, "·一百零五"},     {110, "·一百一十"},
        {1000, "·一千"},     {1010, "·一千零一十"},   {3005, "·三千零五"},    {3200, "·三千二百"},
        {9999, "·九千九百九十九"}, {2019, "·二千零一十九"}, {1100, "·一千一百"}, {12000, "·12000"},
        {-3, "·-3"},
    };
    for (const char* locale : {"zh-Hans", "zh-Hant"}) {
        Localization::SetSelectedLocale(locale);
        for (const auto& c : cases) EXPECT_EQ(RomanConverter::ToRoman(c.number), c.want) << c.number << " in " << locale;
    }
}

}  // namespace
