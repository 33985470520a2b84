// Amount arithmetic on the operand sizes the game meets: 17 digits (an amount read from a double)
// and 50 digits (a quotient), with Boost's cpp_dec_float_50 measured alongside as a peer.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "Source/lib/BigDecimal.h"

namespace {

using Peer = boost::multiprecision::cpp_dec_float_50;

struct Operands {
    const char* aMantissa;
    int aExponent;
    const char* bMantissa;
    int bExponent;
    double fromDouble;
};

// a and b differ in exponent, so sums align; b is within one order of magnitude of a.
constexpr Operands DIGITS_17{"12345678901234567", -5, "98765432109876543", -7, 1234.5678901234567};
constexpr Operands DIGITS_50{"12345678901234567890123456789012345678901234567891", -20,
                             "98765432109876543210987654321098765432109876543213", -25,
                             1.2345678901234567e49};

BigDecimal Decimal(const char* mantissa, int exponent) { return BigDecimal(BigInteger::Parse(mantissa), exponent); }

Peer PeerOf(const char* mantissa, int exponent) {
    return Peer(std::string(mantissa) + "e" + std::to_string(exponent));
}

template <class Number, class Op>
void Run(benchmark::State& state, Number a, Number b, Op op) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        auto result = op(a, b);
        benchmark::DoNotOptimize(result);
    }
}

template <class Number, class Make>
void Register(const char* kind, Make make) {
    const std::pair<const char*, const Operands*> sizes[] = {{"17", &DIGITS_17}, {"50", &DIGITS_50}};
    for (const auto& [digits, operands] : sizes) {
        const std::string suffix = std::string("/") + kind + "/" + digits;
        const Operands& o = *operands;
        benchmark::RegisterBenchmark(("Add" + suffix).c_str(), [&o, make](benchmark::State& s) {
            Run(s, make(o.aMantissa, o.aExponent), make(o.bMantissa, o.bExponent), [](const Number& a, const Number& b) { return Number(a + b); });
        });
        benchmark::RegisterBenchmark(("Subtract" + suffix).c_str(), [&o, make](benchmark::State& s) {
            Run(s, make(o.aMantissa, o.aExponent), make(o.bMantissa, o.bExponent), [](const Number& a, const Number& b) { return Number(a - b); });
        });
        benchmark::RegisterBenchmark(("Multiply" + suffix).c_str(), [&o, make](benchmark::State& s) {
            Run(s, make(o.aMantissa, o.aExponent), make(o.bMantissa, o.bExponent), [](const Number& a, const Number& b) { return Number(a * b); });
        });
        benchmark::RegisterBenchmark(("Divide" + suffix).c_str(), [&o, make](benchmark::State& s) {
            Run(s, make(o.aMantissa, o.aExponent), make(o.bMantissa, o.bExponent), [](const Number& a, const Number& b) { return Number(a / b); });
        });
        benchmark::RegisterBenchmark(("Compare" + suffix).c_str(), [&o, make](benchmark::State& s) {
            Run(s, make(o.aMantissa, o.aExponent), make(o.bMantissa, o.bExponent), [](const Number& a, const Number& b) { return a < b; });
        });
        // Equal orders of magnitude: the comparison has to align the mantissas.
        benchmark::RegisterBenchmark(("CompareClose" + suffix).c_str(), [&o, make](benchmark::State& s) {
            const Number a = make(o.aMantissa, o.aExponent);
            Run(s, a, Number(a + make("1", o.bExponent)), [](const Number& x, const Number& y) { return x < y; });
        });
        benchmark::RegisterBenchmark(("FromDouble" + suffix).c_str(), [&o](benchmark::State& s) {
            double value = o.fromDouble;
            for (auto _ : s) {
                benchmark::DoNotOptimize(value);
                Number result(value);
                benchmark::DoNotOptimize(result);
            }
        });
    }
}

const bool registered = [] {
    Register<BigDecimal>("BigDecimal", Decimal);
    Register<Peer>("cpp_dec_float_50", PeerOf);
    return true;
}();

}  // namespace
