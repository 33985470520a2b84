/*
 * Formats durations given in seconds, either with localized units or as days, hours, minutes and
 * seconds between colons. Both forms first round to whole milliseconds and then split that count
 * by integer division, so leftover milliseconds are cut. The unit texts come from static tables
 * looked up by the selected locale on each call, with English as the fallback.
 */
#include "Source/helpers/TimeFormatter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "Engine/localization/Localization.h"

namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr std::int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
constexpr std::int64_t MS_PER_DAY = 24 * MS_PER_HOUR;
// The widest span of 100 ns ticks in a signed 64-bit count, in milliseconds.
constexpr double MAX_MILLISECONDS = 922337203685477.0;

// The duration in whole milliseconds, rounded half away from zero.
std::int64_t ToMilliseconds(double seconds) {
    // NaN would pass both range comparisons below, so it needs its own check.
    if (std::isnan(seconds)) throw std::invalid_argument("A duration cannot be NaN");
    // The cast below drops the fraction, so adding half a unit first makes it round: 1.0006 s is
    // 1000.6 ms and becomes 1001.
    const double milliseconds = seconds * 1000 + (seconds >= 0 ? 0.5 : -0.5);
    // Has to come before the cast, which is undefined for values outside the integer's range.
    // Infinities end here too.
    if (milliseconds > MAX_MILLISECONDS || milliseconds < -MAX_MILLISECONDS)
        throw std::overflow_error("The duration is too long");
    return static_cast<std::int64_t>(milliseconds);
}

// At least two digits with leading zeros, after the sign.
void AppendTwoDigits(std::string& text, std::int64_t value) {
    if (value < 0) text += '-';
    // The absolute value keeps the sign out of the length check, so -5 becomes "-05".
    const std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) text += '0';
    text += digits;
}

void AppendPart(std::string& text, std::int64_t value, const std::string& unit, const std::string& concatenator) {
    // Parts that are zero vanish together with their separator: 3605 seconds is "1h, 5s" in
    // English.
    if (value <= 0) return;
    if (!text.empty()) text += concatenator;
    text += std::to_string(value);
    text += unit;
}

}  // namespace

std::string TimeFormatter::FormatTime(double seconds) {
    const LocaleTimeFormat& f = GetActiveLocaleFormat();
    // Covers negative durations as well. Anything longer rounds to at least 1000 ms, so at least
    // one part is written below and the text is never empty.
    if (seconds <= 1) return "0" + f.seconds;
    const std::int64_t milliseconds = ToMilliseconds(seconds);
    std::string text;
    // Hours are not wrapped into days: 90000 seconds is "25h". Minutes and seconds are reduced
    // modulo 60.
    AppendPart(text, milliseconds / MS_PER_HOUR, f.hours, f.concatenator);
    AppendPart(text, milliseconds / MS_PER_MINUTE % 60, f.minutes, f.concatenator);
    AppendPart(text, milliseconds / MS_PER_SECOND % 60, f.seconds, f.concatenator);
    return text;
}

std::string TimeFormatter::FormatTimeAsColonSeparated(double totalSeconds) {
    const std::int64_t milliseconds = ToMilliseconds(totalSeconds);
    std::string text;
    // Days take whatever is left and may need more than two digits. 90061 seconds is
    // "01:01:01:01", and zero parts are kept.
    AppendTwoDigits(text, milliseconds / MS_PER_DAY);
    text += ':';
    AppendTwoDigits(text, milliseconds / MS_PER_HOUR % 24);
    text += ':';
    AppendTwoDigits(text, milliseconds / MS_PER_MINUTE % 60);
    text += ':';
    AppendTwoDigits(text, milliseconds / MS_PER_SECOND % 60);
    return text;
}

std::string TimeFormatter::GetSecondsChar() { return GetActiveLocaleFormat().seconds; }

std::vector<std::string> TimeFormatter::GetAllLocalizedPostfixes(const std::string& localeCode) {
    // A code without a table throws std::out_of_range; the English fallback applies only to the
    // active locale.
    const LocaleTimeFormat& f = *LocaleFormats().at(localeCode);
    // The order is shortest unit first, the reverse of the order in a formatted duration.
    return {f.seconds, f.minutes, f.hours};
}

const LocaleTimeFormat& TimeFormatter::GetActiveLocaleFormat() {
    const auto& formats = LocaleFormats();
    const auto it = formats.find(GetCurrentLocaleCode());
    return it != formats.end() ? *it->second : DefaultFormat();
}

// Reads the selected locale only; an override set in NumberFormatter does not affect durations.
std::string TimeFormatter::GetCurrentLocaleCode() {
    return engine::Localization::GetSelectedLocaleCode().value_or("en");
}

const LocaleTimeFormat& TimeFormatter::DefaultFormat() {
    static const LocaleTimeFormat format{"h", "m", "s", ", "};
    return format;
}

const TimeFormatter::FormatMap& TimeFormatter::LocaleFormats() {
    // The map keeps addresses, so the formats in the lambda are static and outlive it.
    static const FormatMap formats = [] {
        static const LocaleTimeFormat french{"h", "m", "s", ", "};
        static const LocaleTimeFormat german{"h", "m", "s", ", "};
        static const LocaleTimeFormat portuguese{"h", "m", "s", ", "};
        // The seconds unit is the Latin letter c, as the Russian table has always shown it.
        static const LocaleTimeFormat russian{"ч", "м", "c", ", "};
        static const LocaleTimeFormat spanish{"h", "m", "s", ", "};
        static const LocaleTimeFormat polish{"g", "m", "s", ", "};
        static const LocaleTimeFormat turkish{"sa", "dk", "sn", ", "};
        static const LocaleTimeFormat simplifiedChinese{"时", "分", "秒", ""};
        static const LocaleTimeFormat traditionalChinese{"時", "分", "秒", ""};
        static const LocaleTimeFormat japanese{"時", "分", "秒", ""};
        static const LocaleTimeFormat korean{"시", "분", "초", ""};
        // Ukrainian has units here but no suffix table in NumberFormatter, where its amounts get
        // the English suffixes.
        static const LocaleTimeFormat ukrainian{"г", "хв", "сек", ", "};
        return FormatMap{
            {"en", &DefaultFormat()},
            {"fr", &french},
            {"de", &german},
            {"pt", &portuguese},
            {"ru", &russian},
            {"es", &spanish},
            {"pl", &polish},
            {"tr", &turkish},
            {"zh-Hans", &simplifiedChinese},
            {"zh-Hant", &traditionalChinese},
            {"ja", &japanese},
            {"ko", &korean},
            {"uk", &ukrainian},
        };
    }();
    return formats;
}
