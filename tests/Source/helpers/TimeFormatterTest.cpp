/*
 * Checks two ways of writing a duration given in seconds: a short text with the selected locale's
 * units, and a fixed days:hours:minutes:seconds form. The tests set the global locale through
 * Localization, and the fixture clears it afterwards so the next test starts with none selected.
 */
#include "Source/helpers/TimeFormatter.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"

namespace {

using engine::Localization;

class TimeFormatterTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::ClearSelectedLocale(); }
};

TEST_F(TimeFormatterTest, FormatsTheWorkedExamples) {
    struct Case {
        double seconds;
        const char* locale;  // nullptr: none selected
        std::string want;
    };
    // Anything up to 1 second, negatives included, shows as 0s. Above that seconds are cut, so 1.5
    // gives 1s, yet 59.9996 is close enough to 60 to roll over to 1m. Parts that are zero are left
    // out, and the Chinese, Japanese and Korean parts are joined without a comma.
    const Case cases[] = {
        {0.4, "en", "0s"},
        {1, "en", "0s"},
        {-5, "en", "0s"},
        {1.5, "en", "1s"},
        {59.9996, "en", "1m"},
        {3600, "en", "1h"},
        {3661, "en", "1h, 1m, 1s"},
        {3661, "zh-Hans", "1时1分1秒"},
        {7260, "en", "2h, 1m"},
        {7260, "tr", "2sa, 1dk"},
        {125, "ko", "2분5초"},
        {125, "ru", "2м, 5c"},
        {125, "uk", "2хв, 5сек"},
        {125, "pl", "2m, 5s"},
        {3725, "ja", "1時2分5秒"},
        {1, "zh-Hant", "0秒"},
        {125, "KO", "2분5초"},     // matched ignoring case
        {125, "xx", "2m, 5s"},     // no units: English
        {125, nullptr, "2m, 5s"},  // nothing selected: English
        {86399, "en", "23h, 59m, 59s"},
        // Whole days count into the hours instead of vanishing.
        {86400, "en", "24h"},
        {90061, "en", "25h, 1m, 1s"},
    };
    for (const auto& c : cases) {
        if (c.locale)
            Localization::SetSelectedLocale(c.locale);
        else
            Localization::ClearSelectedLocale();
        EXPECT_EQ(TimeFormatter::FormatTime(c.seconds), c.want) << c.seconds << " in " << (c.locale ? c.locale : "none");
    }
}

TEST_F(TimeFormatterTest, ColonFormShowsDaysHoursMinutesSeconds) {
    struct Case {
        double seconds;
        std::string want;
    };
    // Days have their own field here and may outgrow two digits. Negatives are not turned into
    // zero: -61 splits into -1 minute and -1 second, each with its sign.
    const Case cases[] = {
        {0, "00:00:00:00"},
        {59, "00:00:00:59"},
        {59.9996, "00:00:01:00"},
        {90061, "01:01:01:01"},
        {100 * 86400.0 + 5, "100:00:00:05"},
        {-61, "00:00:-01:-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeFormatter::FormatTimeAsColonSeparated(c.seconds), c.want) << c.seconds;
}

TEST_F(TimeFormatterTest, UnitLookups) {
    Localization::SetSelectedLocale("ru");
    EXPECT_EQ(TimeFormatter::GetSecondsChar(), "c");  // the Latin letter
    // The order is seconds, minutes, hours, and codes are matched ignoring case.
    EXPECT_EQ(TimeFormatter::GetAllLocalizedPostfixes("tr"), (std::vector<std::string>{"sn", "dk", "sa"}));
    EXPECT_EQ(TimeFormatter::GetAllLocalizedPostfixes("UK"), (std::vector<std::string>{"сек", "хв", "г"}));
    EXPECT_THROW(TimeFormatter::GetAllLocalizedPostfixes("xx"), std::out_of_range);
    EXPECT_EQ(TimeFormatter::LocaleFormats().size(), 13u);
    EXPECT_EQ(TimeFormatter::LocaleFormats().at("en"), &TimeFormatter::DefaultFormat());
}

TEST_F(TimeFormatterTest, RejectsDurationsNoSpanCanHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(TimeFormatter::FormatTime(nan), std::invalid_argument);
    EXPECT_THROW(TimeFormatter::FormatTimeAsColonSeparated(nan), std::invalid_argument);
    EXPECT_THROW(TimeFormatter::FormatTime(1e300), std::overflow_error);
    EXPECT_THROW(TimeFormatter::FormatTimeAsColonSeparated(-1e300), std::overflow_error);
    // FormatTime answers small values before its range check, so minus infinity is 0s; the colon
    // form has no such shortcut and throws on -1e300.
    EXPECT_EQ(TimeFormatter::FormatTime(-std::numeric_limits<double>::infinity()), "0s");
}

}  // namespace
