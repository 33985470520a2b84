/*
 * Pins how CrossPromoTime turns points in time and calendar dates into text, ticks and back.
 * Malformed text must give an empty result, never a nearby guess.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoTime.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace {

using CrossPromo::CrossPromoTime;
using namespace std::chrono;

TEST(CrossPromoTime, FirstLaunchTextRoundTrips) {
    const CrossPromoTime::TimePoint time = sys_days{2025y / March / 1} + 9h + 30min + 1234567us;
    EXPECT_EQ(CrossPromoTime::FormatRoundTrip(time), "2025-03-01T09:30:01.2345670Z");
    EXPECT_EQ(CrossPromoTime::ParseDateTime("2025-03-01T09:30:01.2345670Z"), time);
    // The offset is taken off, so 11:30 at +02:00 is 09:30 UTC; six fraction digits read the same
    // as seven.
    EXPECT_EQ(CrossPromoTime::ParseDateTime("2025-03-01T11:30:01.234567+02:00"), time);
    // Text with no zone mark is read as UTC.
    EXPECT_EQ(CrossPromoTime::ParseDateTime("2025-03-01T09:30:00"), sys_days{2025y / March / 1} + 9h + 30min);
    for (const char* bad : {"", "yesterday", "2025-02-30T00:00:00Z", "2025-03-01", "2025-03-01T25:00:00Z",
                            "2025-03-01T09:30:00Zjunk", "2025-03-01T09:30:00."})
        EXPECT_FALSE(CrossPromoTime::ParseDateTime(bad)) << bad;
}

TEST(CrossPromoTime, TicksCountFromYearOne) {
    // A tick is 100 ns: 719162 days from 0001-01-01 to 1970-01-01 times 864000000000 ticks a day.
    EXPECT_EQ(CrossPromoTime::Ticks(system_clock::time_point{}), 621355968000000000LL);
    EXPECT_EQ(CrossPromoTime::Ticks(system_clock::time_point{} + 1s), 621355968010000000LL);
}

TEST(CrossPromoTime, DatesIgnoreTheTimeOfDay) {
    const CrossPromoTime::Date want{2026, 1, 31};
    EXPECT_EQ(CrossPromoTime::ParseDate("2026-01-31"), want);
    EXPECT_EQ(CrossPromoTime::ParseDate("2026-01-31T23:59:59Z"), want);
    // 2026 is no leap year, so its 29 February must fail.
    for (const char* bad : {"2026-1-31", "2026-02-29", "31/01/2026", "2026-01-31x"})
        EXPECT_FALSE(CrossPromoTime::ParseDate(bad)) << bad;
}

}  // namespace
