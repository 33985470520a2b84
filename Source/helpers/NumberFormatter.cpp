/*
 * Turns big decimals into short text such as "12.3k" by exact integer arithmetic on the mantissa.
 * FormatBigInteger derives the magnitude from the digit count, picks a row of the cached locale
 * format by binary search, and lets AppendScaledDown cut the amount to that row's unit before the
 * suffix is added. The formats are built once from the row tables below and live until the program
 * ends, so the cache and the locale map hold plain pointers to them. A change of locale or
 * override reaches FormatBigInteger only through InitLocaleNumberFormat, while
 * GetActiveLocaleFormat looks the locale up on each call.
 */
#include "Source/helpers/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Engine/localization/Localization.h"
#include "Source/lib/BigDecimalTenPowers.h"

namespace {

constexpr const char* ENGLISH_CODE = "en";
// Quotients with more whole digits than the largest double has are shown as infinity: no screen
// holds them, and writing them out could take unbounded time and memory.
constexpr std::int64_t MAX_QUOTIENT_DIGITS = 309;

// std::to_chars ignores the C locale, so no grouping or foreign digits can slip in. It writes no
// terminator, hence the append by end pointer; a 64-bit value needs at most 20 of the 24
// characters.
void AppendDigits(std::string& text, std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

// Appends n as a whole number, or as n / 10 with one decimal that is left out when it is 0.
void AppendWholeOrTenths(std::string& text, std::uint64_t n, bool tenths) {
    // With tenths, n counts tenths of the shown unit: 123 becomes "12.3" and 120 becomes "12".
    if (!tenths) {
        AppendDigits(text, n);
        return;
    }
    AppendDigits(text, n / 10);
    if (n % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + n % 10);
    }
}

// Appends floor(|value| * 10^shift) / 10 with its one decimal, the decimal left out when it is 0
// (tenths) or floor(|value| * 10^shift) as a whole number (not tenths); digitCount is the number of
// digits of value's mantissa. Exact: no double is involved, so a long amount is cut, never rounded
// up (999999999999999999 is 999.9Qa, not 1000Qa).
void AppendScaledDown(std::string& text, const BigDecimal& value, std::int64_t digitCount, std::int64_t shift,
                      bool tenths) {
    // The mantissa's sign is ignored from here on; the caller has to write the minus itself.
    const BigInteger& mantissa = value.Mantissa();
    const std::int64_t scale = value.Exponent() + shift;
    const std::int64_t places = scale < 0 ? -scale : scale;

    // Dividing by a power of ten with at least as many zeros as the mantissa has digits leaves
    // less than 1, so the floor is 0: mantissa 45 with scale -2 is 0.45. Returning here also
    // avoids building a huge power for a very small value, and guarantees a quotient of at least 1
    // further down.
    if (scale < 0 && places >= digitCount) {
        AppendWholeOrTenths(text, 0, tenths);
        return;
    }
    std::uint64_t small = 0;
    // 10^19 is the largest power of ten that fits an unsigned 64-bit integer, so the loop below
    // cannot overflow with fewer than 20 places.
    if (places < 20 && mantissa.TryGetAbsUInt64(small)) {
        // The usual case: the mantissa fits 64 bits and so does the result.
        std::uint64_t power = 1;
        for (std::int64_t k = 0; k < places; ++k) power *= 10;
        // A division always fits, but a product must be checked beforehand, as unsigned overflow
        // would wrap silently. For 12345 with shift -2, 12345 / 100 gives 123, shown as "12.3".
        if (scale < 0 || small <= UINT64_MAX / power) {
            AppendWholeOrTenths(text, scale < 0 ? small / power : small * power, tenths);
            return;
        }
    }

    // The absolute value keeps a minus sign out of the digits produced by ToString below.
    BigInteger scaled = mantissa.Abs();
    // Scaling up multiplies; scaling down divides and drops the remainder, which is the cut.
    // Powers up to MAX_SHIFT_DIGITS come from the shared table, larger ones are computed for this
    // call.
    if (scale >= 0)
        scaled.MultiplyByPowerOfTen(static_cast<unsigned int>(places));
    else if (places <= BigDecimal::MAX_SHIFT_DIGITS)
        scaled /= BigDecimalTenPowers::Get(static_cast<int>(places));
    else
        scaled /= BigInteger::PowerOfTen(static_cast<unsigned int>(places));
    // A long mantissa often shrinks to a few digits after the division, so the 64-bit route is
    // tried again before making a string.
    if (scaled.TryGetAbsUInt64(small)) {
        AppendWholeOrTenths(text, small, tenths);
        return;
    }
    std::string digits = scaled.ToString();
    if (!tenths) {
        text += digits;
        return;
    }
    // Here the number exceeds 64 bits and thus has at least 20 digits. The last one is the tenth,
    // and removing it still leaves a whole part.
    const char last = digits.back();
    digits.pop_back();
    text += digits;
    if (last != '0') {
        text += '.';
        text += last;
    }
}

}  // namespace

// Null until the first initialisation. It points at a format with static lifetime, so nothing has
// to free it.
const LocaleNumberFormat* NumberFormatter::CachedLocaleNumberFormat = nullptr;
// Absent means that the selected locale decides. A stored code is never empty and has its ASCII
// letters in lower case.
std::optional<std::string> NumberFormatter::localeOverrideCode;

std::string NumberFormatter::FormatBigInteger(const BigDecimal& n) {
    const int sign = n.Mantissa().Sign();
    // Zero has no leading digit from which a magnitude could be derived, so it is answered before
    // the digit count is used.
    if (sign == 0) return "0";
    // Comparing digit counts gives the same answers as comparing against the powers of ten
    // themselves, without building or aligning any big number.
    const auto digitCount = static_cast<std::int64_t>(n.Mantissa().DecimalDigitCount());
    // The power of ten of the leading digit: 12345 has five digits and exponent 0, giving 4, while
    // 0.5 as 5 * 10^-1 gives -1.
    const std::int64_t magnitude = digitCount - 1 + n.Exponent();
    // A negative magnitude means an amount below 1, whose whole part is 0.
    if (sign > 0 && magnitude < 0) return "0";

    // Later calls reuse the pointer and do not ask for the current locale again.
    if (!CachedLocaleNumberFormat) InitLocaleNumberFormat();
    const LocaleNumberFormat& f = *CachedLocaleNumberFormat;

    std::string text;
    if (sign < 0) text += '-';
    // Amounts below the first real suffix are written whole, with the fraction cut: 999.7 becomes
    // "999". Reading index 1 requires every table to have at least two rows.
    if (magnitude < f.tenPowerExponents[1]) {
        AppendScaledDown(text, n, digitCount, 0, false);
        text += f.suffixes[0];
        return text;
    }

    // Finds the last row whose exponent is at most the magnitude. For magnitude 7 in the English
    // table, the probes at rows 10 and 4 are too high, rows 1 and 2 fit and row 3 is too high, so
    // i ends at 2, "M". The check above ensures that i is at least 1.
    int i = 0;
    for (int lo = 0, hi = static_cast<int>(f.tenPowerExponents.size()) - 1; lo <= hi;) {
        const int mid = (lo + hi) / 2;
        if (f.tenPowerExponents[mid] <= magnitude) {
            i = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }

    // The quotient has one more whole digit than this difference, so 309 digits are still written
    // and 310 are not. With the last English exponent of 63, infinity starts at 10^372. Otherwise
    // the shift is one less than the row's exponent, which keeps one extra digit as the tenth:
    // 12345 with exponent 3 is shifted by -2.
    if (magnitude - f.tenPowerExponents[i] >= MAX_QUOTIENT_DIGITS)
        text += "\u221E";
    else
        AppendScaledDown(text, n, digitCount, 1 - static_cast<std::int64_t>(f.tenPowerExponents[i]), true);
    text += f.suffixes[i];
    return text;
}

// Must run after a change of locale or override, otherwise FormatBigInteger keeps writing the
// previous locale's suffixes.
void NumberFormatter::InitLocaleNumberFormat() { CachedLocaleNumberFormat = &GetActiveLocaleFormat(); }

const LocaleNumberFormat& NumberFormatter::GetActiveLocaleFormat() {
    const auto& formats = LocaleFormats();
    // The map compares codes without regard to ASCII case, so an override folded to "zh-hans"
    // still finds "zh-Hans".
    const auto it = formats.find(GetCurrentLocaleCode());
    return it != formats.end() ? *it->second : DefaultFormat();
}

std::string NumberFormatter::GetCurrentLocaleCode() {
    if (localeOverrideCode && !localeOverrideCode->empty()) return *localeOverrideCode;
    return engine::Localization::GetSelectedLocaleCode().value_or(ENGLISH_CODE);
}

// Changes only the code. The cached format stays in use until InitLocaleNumberFormat runs.
void NumberFormatter::SetLocaleOverride(const std::optional<std::string>& localeCode) {
    if (!localeCode || localeCode->empty()) {
        localeOverrideCode.reset();
        return;
    }
    std::string lower = *localeCode;
    // Uses the same folding as the map's comparator, so lowering the code cannot change which
    // table it finds.
    for (char& c : lower) c = OrdinalIgnoreCaseLess::Fold(c);
    localeOverrideCode = lower;
}

// Looks up exactly the code passed in, without the override or the English fallback, and returns a
// copy that the caller may alter.
std::vector<std::string> NumberFormatter::GetAllPossiblePostfixes(const std::string& langCode) {
    return LocaleFormats().at(langCode)->suffixes;
}

int NumberFormatter::FindSuffixIndex(const BigDecimal& value, const std::vector<BigDecimal>& thresholds) {
    int lo = 0;
    int hi = static_cast<int>(thresholds.size()) - 1;
    // Needs ascending thresholds: everything before lo is at most value and everything after hi is
    // greater. With 1, 1000, 1000000 and value 1500, index 1 fits and index 2 does not, so hi
    // stops at 1.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (thresholds[mid] <= value)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    const int last = static_cast<int>(thresholds.size()) - 1;
    // A value below the first threshold leaves hi at -1 and gives 0. An empty list gives 0 as
    // well, which is then no valid index, so callers must check before using it.
    return hi < 0 ? 0 : hi > last ? last : hi;
}

double NumberFormatter::TruncateFloat(double value, int decimals) {
    // Negative decimals count as 0. A float holds powers of ten exactly up to 10^10; beyond that p
    // is rounded.
    const float p = static_cast<float>(std::pow(10.0, decimals < 0 ? 0 : decimals));
    // The floor moves negative values away from zero: with one decimal, 1.29 becomes 1.2 but -1.25
    // becomes -1.3.
    return std::floor(static_cast<double>(p) * value) / static_cast<double>(p);
}

const LocaleNumberFormat& NumberFormatter::DefaultFormat() {
    static const LocaleNumberFormat format(EnglishData());
    return format;
}

const NumberFormatter::FormatMap& NumberFormatter::LocaleFormats() {
    // Built once, at the first call. The map stores addresses, so the formats inside the lambda
    // must be static; ordinary locals would leave dangling pointers once it returns.
    static const FormatMap formats = [] {
        static const LocaleNumberFormat french(FrenchData());
        static const LocaleNumberFormat german(GermanData());
        static const LocaleNumberFormat portuguese(BrazilianPortugueseData());
        static const LocaleNumberFormat russian(RussianData());
        static const LocaleNumberFormat spanish(LatamSpanishData());
        static const LocaleNumberFormat polish(PolishData());
        static const LocaleNumberFormat turkish(TurkishData());
        static const LocaleNumberFormat simplifiedChinese(SimplifiedChineseData());
        static const LocaleNumberFormat traditionalChinese(TraditionalChineseData());
        static const LocaleNumberFormat japanese(JapaneseData());
        static const LocaleNumberFormat korean(KoreanData());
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
        };
    }();
    return formats;
}

// Rows rise by three powers of ten, so up to the last row at most three whole digits stand before
// a suffix. Beyond it the number itself grows: 10^66 is "1000Vg". In this and the following tables
// the exponents must ascend, or the binary search picks wrong rows.
const std::vector<LocaleNumberFormatData>& NumberFormatter::EnglishData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "k"},
        {6, "M"},
        {9, "B"},
        {12, "T"},
        {15, "Qa"},
        {18, "Qi"},
        {21, "Sx"},
        {24, "Sp"},
        {27, "Oc"},
        {30, "No"},
        {33, "Dc"},
        {36, "Ud"},
        {39, "Dd"},
        {42, "Td"},
        {45, "Qad"},
        {48, "Qid"},
        {51, "Sxd"},
        {54, "Spd"},
        {57, "Od"},
        {60, "Nd"},
        {63, "Vg"},
    };
    return rows;
}

// The suffixes bring their own no-break space, because FormatBigInteger puts nothing between
// number and suffix; it also keeps the two on one line.
const std::vector<LocaleNumberFormatData>& NumberFormatter::FrenchData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "\u00A0k"},
        {6, "\u00A0mil"},
        {9, "\u00A0md"},
        {12, "\u00A0Bn"},
        {15, "\u00A0Brd"},
        {18, "\u00A0Tn"},
        {21, "\u00A0Trd"},
        {24, "\u00A0Qan"},
        {27, "\u00A0Qad"},
        {30, "\u00A0Qin"},
        {33, "\u00A0Qid"},
        {36, "\u00A0Sxn"},
        {39, "\u00A0Sxd"},
        {42, "\u00A0Spn"},
        {45, "\u00A0Spd"},
        {48, "\u00A0Ocn"},
        {51, "\u00A0Ocd"},
        {54, "\u00A0Non"},
        {57, "\u00A0Nod"},
        {60, "\u00A0Dcn"},
        {63, "\u00A0Dcd"},
    };
    return rows;
}

// Follows the long scale, so "Bio." starts at 10^12, where English has "T".
const std::vector<LocaleNumberFormatData>& NumberFormatter::GermanData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "Tsd."},
        {6, "Mio."},
        {9, "Mrd."},
        {12, "Bio."},
        {15, "Brd."},
        {18, "Trio."},
        {21, "Trd."},
        {24, "Qio."},
        {27, "Qrd."},
        {30, "Qnt."},
        {33, "Qtd."},
        {36, "Sxt."},
        {39, "Sxd."},
        {42, "Spn."},
        {45, "Spd."},
        {48, "Okt."},
        {51, "Okd."},
        {54, "Non."},
        {57, "Nod."},
        {60, "Dez."},
        {63, "Ded."},
    };
    return rows;
}

// Follows the short scale, with "B" at 10^9 as in English.
const std::vector<LocaleNumberFormatData>& NumberFormatter::BrazilianPortugueseData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "mil"},
        {6, "M"},
        {9, "B"},
        {12, "T"},
        {15, "Qa."},
        {18, "Qt."},
        {21, "Sx."},
        {24, "Sp."},
        {27, "Oc."},
        {30, "No."},
        {33, "Dc."},
        {36, "UDc."},
        {39, "DDc."},
        {42, "TDc."},
        {45, "QaDc."},
        {48, "QtDc."},
        {51, "SxDc."},
        {54, "SpDc."},
        {57, "OcDc."},
        {60, "NoDc."},
        {63, "Vg."},
    };
    return rows;
}

// As in the French table, the leading no-break space belongs to the suffix.
const std::vector<LocaleNumberFormatData>& NumberFormatter::RussianData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "\u00A0тыс."},
        {6, "\u00A0млн."},
        {9, "\u00A0млрд."},
        {12, "\u00A0трлн."},
        {15, "\u00A0квдрн."},
        {18, "\u00A0квнтн."},
        {21, "\u00A0скстн."},
        {24, "\u00A0сптн."},
        {27, "\u00A0октн."},
        {30, "\u00A0нонтн."},
        {33, "\u00A0дцн."},
        {36, "\u00A0ундцн."},
        {39, "\u00A0дуодцн."},
        {42, "\u00A0трдцн."},
        {45, "\u00A0квтрдцн."},
        {48, "\u00A0квндцн."},
        {51, "\u00A0сдцн."},
        {54, "\u00A0спдцн."},
        {57, "\u00A0октдцн."},
        {60, "\u00A0нвдцн."},
        {63, "\u00A0вгнтн."},
    };
    return rows;
}

// From 10^9 on, a leading "m" marks a thousand of the unit before it: 10^9 is "1mM", and "B"
// starts only at 10^12.
const std::vector<LocaleNumberFormatData>& NumberFormatter::LatamSpanishData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "mil"},
        {6, "M"},
        {9, "mM"},
        {12, "B"},
        {15, "mB"},
        {18, "T"},
        {21, "mT"},
        {24, "C"},
        {27, "mC"},
        {30, "Q"},
        {33, "mQ"},
        {36, "Sex"},
        {39, "mSex"},
        {42, "Sep"},
        {45, "mSep"},
        {48, "O"},
        {51, "mO"},
        {54, "N"},
        {57, "mN"},
        {60, "D"},
        {63, "mD"},
    };
    return rows;
}

// Another long-scale table: "mld" at 10^9 comes before "bln" at 10^12.
const std::vector<LocaleNumberFormatData>& NumberFormatter::PolishData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "tys"},
        {6, "mln"},
        {9, "mld"},
        {12, "bln"},
        {15, "bld"},
        {18, "tln"},
        {21, "tld"},
        {24, "kaln"},
        {27, "kald"},
        {30, "klin"},
        {33, "kild"},
        {36, "skln"},
        {39, "skld"},
        {42, "spln"},
        {45, "spld"},
        {48, "oln"},
        {51, "old"},
        {54, "nln"},
        {57, "nld"},
        {60, "dln"},
        {63, "dld"},
    };
    return rows;
}

// The thresholds match the English ones, with "Mr" at 10^9.
const std::vector<LocaleNumberFormatData>& NumberFormatter::TurkishData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {3, "bin"},
        {6, "Mn"},
        {9, "Mr"},
        {12, "T"},
        {15, "Kt"},
        {18, "Knt"},
        {21, "Sks"},
        {24, "Spt"},
        {27, "Okt"},
        {30, "Non"},
        {33, "Des"},
        {36, "Und"},
        {39, "Dod"},
        {42, "Trd"},
        {45, "Qad"},
        {48, "Qid"},
        {51, "Sxd"},
        {54, "Spd"},
        {57, "Ocd"},
        {60, "Nvd"},
        {63, "Vg"},
    };
    return rows;
}

// Rows rise by four powers of ten, so up to four whole digits precede a suffix: 12345678 becomes
// "1234.5万". Amounts up to 9999 are written in full.
const std::vector<LocaleNumberFormatData>& NumberFormatter::SimplifiedChineseData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {4, "万"},
        {8, "亿"},
        {12, "兆"},
        {16, "京"},
        {20, "垓"},
        {24, "姊"},
        {28, "穰"},
        {32, "沟"},
        {36, "涧"},
        {40, "正"},
        {44, "载"},
        {48, "极"},
        {52, "恒河沙"},
        {56, "阿僧祇"},
        {60, "那由他"},
        {64, "不可思议"},
    };
    return rows;
}

// Has the same exponents as the simplified table; only some of the characters differ.
const std::vector<LocaleNumberFormatData>& NumberFormatter::TraditionalChineseData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {4, "萬"},
        {8, "億"},
        {12, "兆"},
        {16, "京"},
        {20, "垓"},
        {24, "梓"},
        {28, "穰"},
        {32, "溝"},
        {36, "澗"},
        {40, "正"},
        {44, "載"},
        {48, "極"},
        {52, "恆河沙"},
        {56, "阿僧祇"},
        {60, "那由他"},
        {64, "不可思議"},
    };
    return rows;
}

// Uses the four-digit steps too, so 12000 becomes "1.2万".
const std::vector<LocaleNumberFormatData>& NumberFormatter::JapaneseData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {4, "万"},
        {8, "億"},
        {12, "兆"},
        {16, "京"},
        {20, "垓"},
        {24, "ジョ"},
        {28, "穣"},
        {32, "溝"},
        {36, "澗"},
        {40, "正"},
        {44, "載"},
        {48, "極"},
        {52, "恒河沙"},
        {56, "阿僧祇"},
        {60, "那由他"},
        {64, "不可思議"},
    };
    return rows;
}

// The last row starts at 10^64, so 10^68 becomes "10000불가사의".
const std::vector<LocaleNumberFormatData>& NumberFormatter::KoreanData() {
    static const std::vector<LocaleNumberFormatData> rows = {
        {0, ""},
        {4, "만"},
        {8, "억"},
        {12, "조"},
        {16, "경"},
        {20, "해"},
        {24, "자"},
        {28, "양"},
        {32, "구"},
        {36, "간"},
        {40, "정"},
        {44, "재"},
        {48, "극"},
        {52, "항하사"},
        {56, "아승기"},
        {60, "나유타"},
        {64, "불가사의"},
    };
    return rows;
}
