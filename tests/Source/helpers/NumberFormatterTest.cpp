/*
 * Pins down how amounts are shortened to a number with at most one decimal and a locale's suffix,
 * and how that locale is picked. The tests select a locale in the engine's Localization, refresh
 * the formatter's cached format with InitLocaleNumberFormat, and compare the text. Selection,
 * override and cache are shared by the whole process, so the fixture resets them after each test.
 * Suffix search and cutting are also tested alone, on plain numbers.
 */
#include "Source/helpers/NumberFormatter.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"

namespace {

using engine::Localization;

const std::string NBSP = "\u00A0";

BigDecimal TenTo(int exponent) { return BigDecimal(BigInteger(1), exponent); }

class NumberFormatterTest : public ::testing::Test {
protected:
    // The order matters: the cache is refilled last, after override and selection are gone, or the
    // next test would start with this one's format.
    void TearDown() override {
        NumberFormatter::SetLocaleOverride(std::nullopt);
        Localization::ClearSelectedLocale();
        NumberFormatter::InitLocaleNumberFormat();
    }

    // Selecting a locale is not enough, as FormatBigInteger reads the cached format; both steps
    // are needed, in this order.
    static void Use(const std::string& locale) {
        Localization::SetSelectedLocale(locale);
        NumberFormatter::InitLocaleNumberFormat();
    }
};

TEST_F(NumberFormatterTest, FormatsTheWorkedExamples) {
    struct Case {
        BigDecimal value;
        std::string locale, want;
    };
    // Digits are cut, not rounded: 1299 gives 1.2k and 999999 gives 999.9k. Western locales step
    // by 10^3, so 1000 is 1k, while the eastern ones step by 10^4, so 9999 stays whole in ja.
    // Beyond the last suffix the number itself grows: 10^70 in ko is 10^6 times 10^64. The uk row
    // has no format of its own and gets the English one.
    const Case cases[] = {
        {0, "en", "0"},
        {0, "ja", "0"},
        {BigDecimal(BigInteger(75), -2), "en", "0"},
        {BigDecimal(BigInteger(75), -2), "ru", "0"},
        {BigDecimal(BigInteger(-5), -1), "en", "-0"},
        {BigDecimal(BigInteger(99999), -2), "en", "999"},
        {1000, "en", "1k"},
        {1234, "en", "1.2k"},
        {1299, "en", "1.2k"},
        {999999, "en", "999.9k"},
        {1000000, "en", "1M"},
        {-1500, "en", "-1.5k"},
        {TenTo(66), "en", "1000Vg"},
        {1500, "de", "1.5Tsd."},
        {1500, "fr", "1.5" + NBSP + "k"},
        {9999, "ja", "9999"},
        {12345, "ja", "1.2万"},
        {TenTo(8), "ko", "1억"},
        {1500, "uk", "1.5k"},
        {1500, "ru", "1.5" + NBSP + "тыс."},
        {TenTo(24), "zh-Hans", "1姊"},
        {TenTo(24), "zh-Hant", "1梓"},
        {TenTo(24), "ja", "1ジョ"},
        {TenTo(64), "zh-Hans", "1不可思议"},
        {TenTo(70), "ko", "1000000불가사의"},
        {BigDecimal(BigInteger(25), 62), "es", "2.5mD"},
        {BigDecimal(BigInteger(19), 17), "tr", "1.9Knt"},
    };
    for (const auto& c : cases) {
        Use(c.locale);
        EXPECT_EQ(NumberFormatter::FormatBigInteger(c.value), c.want) << c.value.ToString() << " in " << c.locale;
    }
}

TEST_F(NumberFormatterTest, CutsToOneDecimalAtEverySuffixAndAtLongMantissas) {
    Use("en");
    struct Case {
        BigDecimal value;
        std::string want;
    };
    // Amounts are divided by their suffix's threshold and cut: 12345678901234567 over 10^15 is
    // 12.3. 10^100 over the top threshold 10^63 leaves 10^37, a 1 with 37 zeros, while 10^400
    // leaves 10^337, more than a double can hold, and shows the infinity sign.
    const Case cases[] = {
        {BigInteger::Parse("12345678901234567"), "12.3Qa"},
        {BigInteger::Parse("99999999999999999999999999999999999999999999999999"), "99.9Qid"},
        // 60 digits: past the division's precision, still cut, never rounded up
        {BigInteger::Parse("999999999999999999999999999999999999999999999999999999999999"), "999.9Od"},
        {BigDecimal(BigInteger(1300), 0), "1.3k"},
        {BigDecimal(BigInteger(100001), -2), "1k"},  // 1000.01
        {BigDecimal(BigInteger(-25), 3), "-25k"},
        {BigDecimal(BigInteger(1), 2), "100"},
        // Amounts longer than a double holds are still cut exactly, never rounded up by a conversion.
        {BigInteger::Parse("999999999999999999"), "999.9Qa"},
        {BigInteger::Parse("12999999999999999"), "12.9Qa"},
        {BigDecimal(BigInteger::Parse("99999999999999999999999"), -20), "999"},
        {BigDecimal(BigInteger(-1), -2000000000), "-0"},
        {TenTo(100), "1" + std::string(37, '0') + "Vg"},
        {TenTo(400), "\u221EVg"},  // beyond any double: no digits to show
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormatter::FormatBigInteger(c.value), c.want) << c.value.ToString();
}

TEST_F(NumberFormatterTest, KeepsTheCachedFormatUntilInitRunsAgain) {
    Use("de");
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(NumberFormatter::FormatBigInteger(1500), "1.5Tsd.");
    NumberFormatter::InitLocaleNumberFormat();
    EXPECT_EQ(NumberFormatter::FormatBigInteger(1500), "1.5k");
}

TEST_F(NumberFormatterTest, LocaleCodeComesFromTheOverrideThenTheSelectionThenEnglish) {
    EXPECT_EQ(NumberFormatter::GetCurrentLocaleCode(), "en");
    Localization::SetSelectedLocale("ZH-HANS");
    EXPECT_EQ(NumberFormatter::GetCurrentLocaleCode(), "ZH-HANS");
    // GetActiveLocaleFormat follows the selection at once, without an init, and ignores case; the
    // code itself comes back as it was selected.
    EXPECT_EQ(&NumberFormatter::GetActiveLocaleFormat(), NumberFormatter::LocaleFormats().at("zh-Hans"));

    // An override comes back in lower case and wins over the selection; an empty one counts as
    // none.
    NumberFormatter::SetLocaleOverride("PT");
    EXPECT_EQ(NumberFormatter::GetCurrentLocaleCode(), "pt");
    NumberFormatter::InitLocaleNumberFormat();
    EXPECT_EQ(NumberFormatter::FormatBigInteger(TenTo(15)), "1Qa.");
    NumberFormatter::SetLocaleOverride("");
    EXPECT_EQ(NumberFormatter::GetCurrentLocaleCode(), "ZH-HANS");

    Localization::SetSelectedLocale("uk");
    EXPECT_EQ(&NumberFormatter::GetActiveLocaleFormat(), &NumberFormatter::DefaultFormat());
    EXPECT_EQ(NumberFormatter::LocaleFormats().at("en"), &NumberFormatter::DefaultFormat());
}

TEST(NumberFormatterFirstUse, FormatsBeforeAnyInitWithTheSelectedLocale) {
    // The threadsafe style runs the check in a fresh process, where nothing has filled the cache yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Localization::SetSelectedLocale("de");
            std::exit(NumberFormatter::FormatBigInteger(2500) == "2.5Tsd." ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(NumberFormatterTest, SuffixTablesHaveTheirShapes) {
    const std::vector<std::string> western = {"en", "fr", "de", "pt", "ru", "es", "pl", "tr"};
    const std::vector<std::string> eastern = {"zh-Hans", "zh-Hant", "ja", "ko"};
    // 22 suffixes are the empty one plus 10^3 to 10^63 in steps of 10^3; 17 are the empty one plus
    // 10^4 to 10^64 in steps of 10^4.
    for (const auto& code : western) EXPECT_EQ(NumberFormatter::GetAllPossiblePostfixes(code).size(), 22u) << code;
    for (const auto& code : eastern) EXPECT_EQ(NumberFormatter::GetAllPossiblePostfixes(code).size(), 17u) << code;
    EXPECT_EQ(NumberFormatter::LocaleFormats().size(), 12u);

    for (const auto& [code, format] : NumberFormatter::LocaleFormats()) {
        EXPECT_EQ(format->suffixes[0], "") << code;
        EXPECT_EQ(format->thresholds[0], BigDecimal(1)) << code;
        for (std::size_t i = 1; i < format->thresholds.size(); ++i)
            EXPECT_LT(format->thresholds[i - 1], format->thresholds[i]) << code;
        // French and Russian suffixes carry their own leading no-break space, which keeps number
        // and suffix on one line.
        const bool spaced = code == "fr" || code == "ru";
        for (std::size_t i = 1; i < format->suffixes.size(); ++i) {
            EXPECT_EQ(format->suffixes[i].starts_with(NBSP), spaced) << code << " " << i;
            EXPECT_EQ(format->suffixes[i].find(' '), std::string::npos) << code << " " << i;
        }
    }
    const auto russian = NumberFormatter::GetAllPossiblePostfixes("ru");
    EXPECT_EQ(russian[21], NBSP + "вгнтн.");
    EXPECT_EQ(NumberFormatter::GetAllPossiblePostfixes("ZH-hant")[16], "不可思議");
    // Asking for a table by an unknown code throws, whereas formatting in uk falls back to
    // English.
    EXPECT_THROW(NumberFormatter::GetAllPossiblePostfixes("uk"), std::out_of_range);
}

TEST(NumberFormatterSearch, FindSuffixIndexTakesTheLargestThresholdNotAbove) {
    const auto& thresholds = NumberFormatter::DefaultFormat().thresholds;
    struct Case {
        BigDecimal value;
        int want;
    };
    // Amounts below the first threshold of 1, negatives included, and an empty list give index 0;
    // amounts above the last threshold stay at 21.
    const Case cases[] = {
        {BigDecimal(BigInteger(5), -1), 0}, {-7, 0}, {1, 0}, {999, 0}, {1000, 1},
        {999999, 1}, {TenTo(63), 21}, {TenTo(200), 21},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormatter::FindSuffixIndex(c.value, thresholds), c.want) << c.value;
    EXPECT_EQ(NumberFormatter::FindSuffixIndex(5, {}), 0);
}

TEST(NumberFormatterTruncate, CutsTowardMinusInfinity) {
    EXPECT_EQ(NumberFormatter::TruncateFloat(1.29, 1), 1.2);
    // Cutting is a floor, so negatives move away from zero: -1.21 becomes -1.3. A negative count
    // of decimals acts as 0, which takes 7.9 down to 7.
    EXPECT_EQ(NumberFormatter::TruncateFloat(-1.21, 1), -1.3);
    EXPECT_EQ(NumberFormatter::TruncateFloat(7.9, -3), 7.0);
    EXPECT_EQ(NumberFormatter::TruncateFloat(0.125, 2), 0.12);
}

}  // namespace
