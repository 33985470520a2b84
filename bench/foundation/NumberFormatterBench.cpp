/*
 * Times locale-aware formatting of integers from 3 to 50 digits, with the locale setup and digit
 * parsing done before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Engine/localization/Localization.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/lib/BigDecimal.h"

namespace {

void FormatBigInteger(benchmark::State& state, const char* digits, const char* locale) {
    // Both calls act on shared state, so each capture repeats them instead of inheriting the
    // locale of the previous one.
    engine::Localization::SetSelectedLocale(locale);
    NumberFormatter::InitLocaleNumberFormat();
    const BigDecimal value(BigInteger::Parse(digits), 0);
    for (auto _ : state) benchmark::DoNotOptimize(NumberFormatter::FormatBigInteger(value));
}

BENCHMARK_CAPTURE(FormatBigInteger, Digits17, "12345678901234567", "en");
BENCHMARK_CAPTURE(FormatBigInteger, Digits50, "12345678901234567890123456789012345678901234567891", "en");
BENCHMARK_CAPTURE(FormatBigInteger, Digits50Japanese, "12345678901234567890123456789012345678901234567891", "ja");
BENCHMARK_CAPTURE(FormatBigInteger, Digits3, "999", "en");

}  // namespace
