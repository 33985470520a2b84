#pragma once

#include <map>
#include <string>
#include <vector>

#include "Source/helpers/LocaleTimeFormat.h"
#include "Source/helpers/OrdinalIgnoreCaseLess.h"

// Writes durations in seconds as short text with the unit letters of the player's language
// ("1h, 5m, 30s"; "1时5分30秒"), or as a fixed days:hours:minutes:seconds clock.
//
// Seconds are first rounded to the nearest millisecond (half away from zero). The locale is looked up
// on every call, so a change of language shows at once. A NaN duration throws std::invalid_argument
// and one beyond about 29 million years std::overflow_error. Main thread only.
class TimeFormatter {
public:
    // "0s" for one second or less; otherwise the non-zero hours, minutes and seconds, each followed by
    // its unit, joined by the locale's concatenator. Whole days count into the hours (90061 s gives
    // "25h, 1m, 1s"), since there is no unit for days.
    static std::string FormatTime(double seconds);
    // Days, hours, minutes and seconds, each of at least two digits: "01:01:01:01".
    static std::string FormatTimeAsColonSeparated(double totalSeconds);
    static std::string GetSecondsChar();
    // [seconds, minutes, hours] of the locale; std::out_of_range for a code without units.
    static std::vector<std::string> GetAllLocalizedPostfixes(const std::string& localeCode);
    // The format of GetCurrentLocaleCode(), English when that locale has no units.
    static const LocaleTimeFormat& GetActiveLocaleFormat();
    // The selected locale's code, "en" while none is selected.
    static std::string GetCurrentLocaleCode();

    using FormatMap = std::map<std::string, const LocaleTimeFormat*, OrdinalIgnoreCaseLess>;
    static const LocaleTimeFormat& DefaultFormat();
    // Locale code -> units; "en" maps to DefaultFormat() itself.
    static const FormatMap& LocaleFormats();
};
