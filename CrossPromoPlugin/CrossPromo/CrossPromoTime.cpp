/*
 * Turns time points into fixed-width text and back, and counts 100 ns ticks from year 1. Both
 * parsers read by position through one digit helper, and the date-time parser runs the date parser
 * on the same text first, so a day that is not on the calendar fails in both. A refused text gives
 * an empty optional, never a partial result. LocalToday alone reads the replaceable clock; the
 * other methods depend only on their arguments.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoTime.h"

#include <cctype>
#include <ctime>

#include <fmt/format.h>

namespace CrossPromo {

namespace {

using namespace std::chrono;

// Ticks between 0001-01-01 and the Unix epoch.
constexpr std::int64_t EPOCH_TICKS = 621355968000000000LL;
using Ticks100ns = duration<std::int64_t, std::ratio<1, 10000000>>;

// Signs and spaces count as failures. After a failure value may hold a partial number, so callers
// must drop it.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // A plain char can be negative, which isdigit does not accept, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsValidDate(int y, int m, int d) {
    // The calendar check knows leap years: 2024-02-29 passes, 2025-02-29 does not. Year 0 needs
    // its own test because chrono accepts it.
    return y >= 1 && year_month_day{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}.ok();
}

}  // namespace

std::string CrossPromoTime::FormatRoundTrip(TimePoint time) {
    // floor, unlike a cast, rounds down before 1970 too, so the time of day is never negative.
    const auto dayStart = floor<days>(time);
    const year_month_day date{dayStart};
    const auto sinceMidnight = duration_cast<nanoseconds>(time - dayStart);
    const hh_mm_ss clock{sinceMidnight};
    // Cut, not rounded: 123456789 ns prints as .1234567.
    const auto hundredNs = (clock.subseconds().count()) / 100;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), hundredNs);
}

std::optional<CrossPromoTime::Date> CrossPromoTime::ParseDate(std::string_view text) {
    Date date;
    // The length is tested before the separators are indexed.
    if (!Digits(text, 0, 4, date.year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !Digits(text, 5, 2, date.month) || !Digits(text, 8, 2, date.day))
        return std::nullopt;
    if (!IsValidDate(date.year, date.month, date.day)) return std::nullopt;
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return std::nullopt;
    return date;
}

std::optional<CrossPromoTime::TimePoint> CrossPromoTime::ParseDateTime(std::string_view text) {
    const auto date = ParseDate(text);
    int hour = 0, minute = 0, second = 0;
    if (!date || text.size() < 19 || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    // A leap second, written as 60, is refused.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;  // in 100 ns
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The first digit is worth a tenth of a second: ".5" gives 5 * 1000000 units. From the
        // eighth digit on scale is 0, so further digits are accepted but add nothing.
        std::int64_t scale = 1000000;
        const std::size_t first = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            if (scale > 0) fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == first) return std::nullopt;
    }
    minutes offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offsetHours = 0, offsetMinutes = 0;
        if (!Digits(text, at + 1, 2, offsetHours) || text.size() < at + 6 || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, offsetMinutes))
            return std::nullopt;
        offset = hours{offsetHours} + minutes{offsetMinutes};
        if (text[at] == '-') offset = -offset;
        at += 6;
    }
    if (at != text.size()) return std::nullopt;
    const sys_days midnight{year{date->year} / month{static_cast<unsigned>(date->month)} /
                            day{static_cast<unsigned>(date->day)}};
    const auto local = midnight + hours{hour} + minutes{minute} + seconds{second} + Ticks100ns{fraction};
    // Local time less its offset is UTC: 09:30+02:00 becomes 07:30.
    return time_point_cast<system_clock::duration>(local - offset);
}

std::int64_t CrossPromoTime::Ticks(TimePoint time) {
    return EPOCH_TICKS + duration_cast<Ticks100ns>(time.time_since_epoch()).count();
}

CrossPromoTime::Date CrossPromoTime::LocalToday() {
    const std::time_t seconds = system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace CrossPromo
