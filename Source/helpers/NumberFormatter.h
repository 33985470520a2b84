#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Source/helpers/LocaleNumberFormat.h"
#include "Source/helpers/LocaleNumberFormatData.h"
#include "Source/helpers/OrdinalIgnoreCaseLess.h"
#include "Source/lib/BigDecimal.h"

// Writes amounts as the short text shown everywhere: at most one decimal, cut (never rounded up),
// then the magnitude suffix of the player's language ("1.2k", "3M"; "1.2万" in Japanese).
//
// The digits are the same on every machine ('.' as the decimal point, no grouping), whatever the C
// or system locale says. The locale's format is cached by InitLocaleNumberFormat, which callers run
// again after every change of the selected locale; a first FormatBigInteger before any
// InitLocaleNumberFormat initialises the cache itself. Main thread only.
class NumberFormatter {
public:
    static std::string FormatBigInteger(const BigDecimal& n);

    static void InitLocaleNumberFormat();
    // The format of GetCurrentLocaleCode(), English when that locale has no suffixes.
    static const LocaleNumberFormat& GetActiveLocaleFormat();
    // The override when set, else the selected locale's code, else "en".
    static std::string GetCurrentLocaleCode();
    // Empty or absent clears the override; a code is kept in lower case.
    static void SetLocaleOverride(const std::optional<std::string>& localeCode);
    // The locale's suffixes in order, the leading empty one included; std::out_of_range for a
    // code without a table.
    static std::vector<std::string> GetAllPossiblePostfixes(const std::string& langCode);

    // The largest index whose threshold is at most value, clamped to 0 .. last index.
    static int FindSuffixIndex(const BigDecimal& value, const std::vector<BigDecimal>& thresholds);
    // value cut (toward minus infinity) to decimals places, the power of ten taken in single precision.
    static double TruncateFloat(double value, int decimals);

    // The suffix rows of each locale, row 0 being (0, ""); built at first use.
    static const std::vector<LocaleNumberFormatData>& EnglishData();
    static const std::vector<LocaleNumberFormatData>& FrenchData();
    static const std::vector<LocaleNumberFormatData>& GermanData();
    static const std::vector<LocaleNumberFormatData>& BrazilianPortugueseData();
    static const std::vector<LocaleNumberFormatData>& RussianData();
    static const std::vector<LocaleNumberFormatData>& LatamSpanishData();
    static const std::vector<LocaleNumberFormatData>& PolishData();
    static const std::vector<LocaleNumberFormatData>& TurkishData();
    static const std::vector<LocaleNumberFormatData>& SimplifiedChineseData();
    static const std::vector<LocaleNumberFormatData>& TraditionalChineseData();
    static const std::vector<LocaleNumberFormatData>& JapaneseData();
    static const std::vector<LocaleNumberFormatData>& KoreanData();

    using FormatMap = std::map<std::string, const LocaleNumberFormat*, OrdinalIgnoreCaseLess>;
    // The English format, also the fallback for locales without suffixes.
    static const LocaleNumberFormat& DefaultFormat();
    // Locale code -> format; "en" maps to DefaultFormat() itself.
    static const FormatMap& LocaleFormats();

private:
    static const LocaleNumberFormat* CachedLocaleNumberFormat;
    static std::optional<std::string> localeOverrideCode;
};
