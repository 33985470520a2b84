/*
 * Splits a locale's suffix rows into three parallel vectors, so that one index yields the suffix,
 * threshold and exponent of the same row.
 */
#include "Source/helpers/LocaleNumberFormat.h"

LocaleNumberFormat::LocaleNumberFormat(const std::vector<LocaleNumberFormatData>& rows) {
    suffixes.reserve(rows.size());
    thresholds.reserve(rows.size());
    tenPowerExponents.reserve(rows.size());
    for (const auto& row : rows) {
        suffixes.push_back(row.suffix);
        thresholds.emplace_back(BigInteger(1), row.tenPowerExponent);
        tenPowerExponents.push_back(row.tenPowerExponent);
    }
}
