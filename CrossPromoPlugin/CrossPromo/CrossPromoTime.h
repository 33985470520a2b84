#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CrossPromo {

// The clock and the date texts of the promotion: the stored first-launch time, the manifest's
// date windows and the cache-defeating query. The clock can be replaced by tests.
class CrossPromoTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // A calendar day.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
        auto operator<=>(const Date&) const = default;
    };

    static inline std::function<TimePoint()> now = [] { return std::chrono::system_clock::now(); };

    // The UTC time as round-trip text with seven fractional digits: 2025-03-01T09:30:00.0000000Z.
    static std::string FormatRoundTrip(TimePoint time);
    // Reads "YYYY-MM-DDTHH:MM:SS", optionally with fractional seconds and "Z" or an offset
    // ("+02:00"); without either the time is taken as UTC. Anything else gives nullopt.
    static std::optional<TimePoint> ParseDateTime(std::string_view text);
    // The calendar date at the start of a date or date-time text ("2025-03-01" or longer); the time
    // of day is ignored.
    static std::optional<Date> ParseDate(std::string_view text);

    // 100-nanosecond units since 0001-01-01T00:00:00 UTC.
    static std::int64_t Ticks(TimePoint time);
    // Today's date on this device's calendar (its local time zone).
    static Date LocalToday();
};

}  // namespace CrossPromo
