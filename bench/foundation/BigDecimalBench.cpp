// Amount arithmetic on the operand sizes the game meets: 17 digits (an amount read from a double)
// and 50 digits (a quotient). Measured alongside, on the same operands:
// - cpp_dec_float_50, Boost's fixed 50-digit decimal float, as the peer to beat;
// - the same decimal algorithms over GMP's mpz_class and over Boost's cpp_int (with its default
//   two-limb inline buffer, and with eight inline limbs like BigInteger's), to weigh the integer
//   libraries behind the mantissa.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include "Source/lib/BigDecimal.h"
#include "bench/foundation/DecimalPeer.h"

namespace {

namespace mp = boost::multiprecision;

using DecFloat = mp::cpp_dec_float_50;
using CppInt512 = mp::number<mp::cpp_int_backend<512, 0, mp::signed_magnitude, mp::unchecked,
                                                 std::allocator<mp::limb_type>>>;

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

template <class Number>
Number Make(const char* mantissa, int exponent) {
    if constexpr (std::is_same_v<Number, BigDecimal>)
        return BigDecimal(BigInteger::Parse(mantissa), exponent);
    else if constexpr (std::is_same_v<Number, DecFloat>)
        return DecFloat(std::string(mantissa) + "e" + std::to_string(exponent));
    else
        return Number(std::string(mantissa), exponent);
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

template <class Number, class Op>
void RegisterOp(const std::string& name, const Operands& o, Op op) {
    benchmark::RegisterBenchmark(name.c_str(), [&o, op](benchmark::State& s) {
        Run(s, Make<Number>(o.aMantissa, o.aExponent), Make<Number>(o.bMantissa, o.bExponent), op);
    });
}

template <class Number>
void Register(const char* kind) {
    const std::pair<const char*, const Operands*> sizes[] = {{"17", &DIGITS_17}, {"50", &DIGITS_50}};
    for (const auto& [digits, operands] : sizes) {
        const std::string suffix = std::string("/") + kind + "/" + digits;
        const Operands& o = *operands;
        RegisterOp<Number>("Add" + suffix, o, [](const Number& a, const Number& b) { return Number(a + b); });
        RegisterOp<Number>("Subtract" + suffix, o, [](const Number& a, const Number& b) { return Number(a - b); });
        RegisterOp<Number>("Multiply" + suffix, o, [](const Number& a, const Number& b) { return Number(a * b); });
        RegisterOp<Number>("Divide" + suffix, o, [](const Number& a, const Number& b) { return Number(a / b); });
        RegisterOp<Number>("Compare" + suffix, o, [](const Number& a, const Number& b) { return a < b; });
        // Equal orders of magnitude: the comparison has to align the mantissas.
        benchmark::RegisterBenchmark(("CompareClose" + suffix).c_str(), [&o](benchmark::State& s) {
            const Number a = Make<Number>(o.aMantissa, o.aExponent);
            Run(s, a, Number(a + Make<Number>("1", o.bExponent)), [](const Number& x, const Number& y) { return x < y; });
        });
        benchmark::RegisterBenchmark(("FromDouble" + suffix).c_str(), [&o](benchmark::State& s) {
            // Read through a volatile: GCC 12 miscompiles DoNotOptimize on a double lvalue (its "+m,r"
            // constraint hands the conversion a garbage value).
            volatile double source = o.fromDouble;
            for (auto _ : s) {
                const double value = source;
                Number result(value);
                benchmark::DoNotOptimize(result);
            }
        });
    }
}

const bool registered = [] {
    Register<BigDecimal>("BigDecimal");
    Register<DecFloat>("cpp_dec_float_50");
    Register<DecimalPeer<mpz_class>>("peer_mpz");
    Register<DecimalPeer<mp::cpp_int>>("peer_cpp_int");
    Register<DecimalPeer<CppInt512>>("peer_cpp_int_512");
    return true;
}();

}  // namespace
