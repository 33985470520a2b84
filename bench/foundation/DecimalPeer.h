/*
 * Represents a decimal as mantissa * 10^exponent and provides the arithmetic, ordering and
 * conversion from double that the benchmarks time. Each result is built through a constructor that
 * ends in Normalize, which strips trailing zeros, so equal values have equal parts. Sums and
 * comparisons first bring both mantissas to the lower exponent; division scales the dividend up
 * instead. The growing table of powers that division uses is shared by all values of one Int type
 * and guarded by a lock.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>
#include <gmpxx.h>

#include "Source/lib/BigInteger.h"

// The amount type's algorithms written plainly over a general-purpose big integer, so the integer
// libraries behind the mantissa can be weighed on the same work: normalising after every result,
// aligning by a power of ten, dividing to fifty significant digits, reading doubles.
//
// IntegerOps<Int> supplies what differs between libraries; everything else is shared.
template <class Int>
struct IntegerOps;

template <>
struct IntegerOps<mpz_class> {
    static mpz_class FromDouble(double value) { return mpz_class(value); }
    static mpz_class Parse(const std::string& digits) { return mpz_class(digits, 10); }
    static bool DivisibleByTen(const mpz_class& m) { return mpz_divisible_ui_p(m.get_mpz_t(), 10) != 0; }
    // Exact division gives a right answer only when nothing remains, so DivisibleByTen must have
    // returned true for m first, as Normalize ensures.
    static void DivideByTen(mpz_class& m) { mpz_divexact_ui(m.get_mpz_t(), m.get_mpz_t(), 10); }
    static int Sign(const mpz_class& m) { return mpz_sgn(m.get_mpz_t()); }
    static mpz_class TimesWord(const mpz_class& m, std::uint64_t word) { return m * static_cast<unsigned long>(word); }
    static mpz_class Power(unsigned exponent) {
        mpz_class result;
        mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
        return result;
    }
    static int DecimalDigits(const mpz_class& m) {
        // GMP's size in base 10 may be one too high, so it is checked against the smallest number
        // of that length: for 999 an estimate of 4 is corrected to 3, because 999 < 10^3.
        const auto estimate = static_cast<int>(mpz_sizeinbase(m.get_mpz_t(), 10));
        return mpz_cmpabs(m.get_mpz_t(), Power(static_cast<unsigned>(estimate - 1)).get_mpz_t()) < 0 ? estimate - 1
                                                                                                     : estimate;
    }
};

template <class Backend>
struct IntegerOps<boost::multiprecision::number<Backend>> {
    using Int = boost::multiprecision::number<Backend>;
    // Through the unbounded cpp_int: Boost 1.74 refuses doubles for cpp_int types with a fixed inline size.
    static Int FromDouble(double value) { return Int(boost::multiprecision::cpp_int(value)); }
    static Int Parse(const std::string& digits) { return Int(digits); }
    static bool DivisibleByTen(const Int& m) { return static_cast<unsigned>(m % 10u) == 0; }
    static void DivideByTen(Int& m) { m /= 10u; }
    static int Sign(const Int& m) { return m.sign(); }
    static Int TimesWord(const Int& m, std::uint64_t word) { return m * word; }
    static Int Power(unsigned exponent) { return boost::multiprecision::pow(Int(10), exponent); }
    static int DecimalDigits(const Int& m) {
        // Zero has no highest set bit for msb to find, so it is answered before the estimate.
        if (m == 0)
            return 1;
        // msb does not accept negative numbers.
        const Int magnitude = abs(m);
        // 2^msb <= |m| < 2^(msb+1) leaves two neighbouring digit counts.
        const int low = static_cast<int>(static_cast<double>(msb(magnitude)) * 0.30102999566398120) + 1;
        // One comparison settles which count is right. Both 999 and 1000 have msb 9, so low is 3;
        // 1000 reaches 10^3 and gets 4, while 999 stays at 3.
        return magnitude >= Power(static_cast<unsigned>(low)) ? low + 1 : low;
    }
};

template <class Int>
class DecimalPeer {
public:
    using Ops = IntegerOps<Int>;
    // Only division uses this limit. Sums and products are exact, so their mantissas may grow
    // longer.
    static constexpr int PRECISION = 50;

    DecimalPeer() = default;
    DecimalPeer(Int mantissa, int exponent) : mantissa(std::move(mantissa)), exponent(exponent) { Normalize(); }
    DecimalPeer(const std::string& digits, int exponent) : DecimalPeer(Ops::Parse(digits), exponent) {}

    // Shifts the point right until the number is whole: 0.25 becomes 2.5, then 25, giving mantissa
    // 25 and exponent -2. Doubles from 2^53 upwards are all whole, which bounds the search.
    explicit DecimalPeer(double value) {
        double power = 1.0;
        double scaled = value;
        while (scaled != std::trunc(scaled)) {
            power *= 10;
            --exponent;
            // Multiplying the original value afresh keeps the rounding of earlier steps from
            // piling up.
            scaled = power * value;
        }
        mantissa = Ops::FromDouble(scaled);
        Normalize();
    }

    friend DecimalPeer operator+(const DecimalPeer& a, const DecimalPeer& b) { return Add(a, b, 1); }
    friend DecimalPeer operator-(const DecimalPeer& a, const DecimalPeer& b) { return Add(a, b, -1); }
    // Both libraries may return an unevaluated expression for a product; Int(...) computes it
    // before it is passed on.
    friend DecimalPeer operator*(const DecimalPeer& a, const DecimalPeer& b) {
        return DecimalPeer(Int(a.mantissa * b.mantissa), a.exponent + b.exponent);
    }
    friend DecimalPeer operator/(const DecimalPeer& a, const DecimalPeer& b) {
        // Extends the dividend far enough for fifty digits of quotient, and never shortens it. For
        // 1 / 8, Digits gives 0 and 1, so k is 51; 10^51 / 8 is 125 followed by 48 zeros, which
        // normalises to 125 with exponent -3. Digits beyond the quotient are cut off, not rounded.
        const int k = std::max(0, Digits(b.mantissa) + PRECISION - Digits(a.mantissa));
        Int scaled = a.mantissa * CachedPower(k);
        return DecimalPeer(Int(scaled / b.mantissa), a.exponent - b.exponent - k);
    }
    friend bool operator<(const DecimalPeer& a, const DecimalPeer& b) {
        if (a.exponent == b.exponent)
            return a.mantissa < b.mantissa;
        const int signA = Ops::Sign(a.mantissa);
        const int signB = Ops::Sign(b.mantissa);
        // Different signs settle the order without the cost of scaling a mantissa.
        if (signA != signB)
            return signA < signB;
        if (a.exponent > b.exponent)
            return Aligned(a, b) < b.mantissa;
        return a.mantissa < Aligned(b, a);
    }

private:
    // value's mantissa scaled to reference's (lower) exponent.
    static Int Aligned(const DecimalPeer& value, const DecimalPeer& reference) {
        // The caller must pass the operand with the higher exponent as value; a negative gap would
        // wrap to a huge unsigned number.
        const auto gap = static_cast<unsigned>(value.exponent - reference.exponent);
        // Small gaps cost one multiplication by a machine word; only wider ones build a big power.
        if (gap < BigInteger::SMALL_TEN_POWERS.size())
            return Ops::TimesWord(value.mantissa, BigInteger::SMALL_TEN_POWERS[gap]);
        return value.mantissa * Ops::Power(gap);
    }

    // The result takes the lower exponent, so nothing is rounded: 5*10^2 - 3 becomes 500 - 3 = 497
    // with exponent 0. Whichever operand is scaled, a stays on the left, because the sign applies
    // to b.
    static DecimalPeer Add(const DecimalPeer& a, const DecimalPeer& b, int sign) {
        if (a.exponent == b.exponent)
            return DecimalPeer(Combine(a.mantissa, b.mantissa, sign), a.exponent);
        if (a.exponent > b.exponent)
            return DecimalPeer(Combine(Aligned(a, b), b.mantissa, sign), b.exponent);
        return DecimalPeer(Combine(a.mantissa, Aligned(b, a), sign), a.exponent);
    }

    static Int Combine(const Int& x, const Int& y, int sign) {
        if (sign > 0)
            return x + y;
        return x - y;
    }

    // ceil(log10 |m|): one less than the digit count for exact powers of ten.
    static int Digits(const Int& m) {
        const int digits = Ops::DecimalDigits(m);
        // Comparing -m as well gives negative powers of ten the same count: 100 and -100 give 2,
        // 101 gives 3.
        return m == CachedPower(digits - 1) || -m == CachedPower(digits - 1) ? digits - 1 : digits;
    }

    static const Int& CachedPower(int exponent) {
        static std::mutex lock;
        // A deque keeps references to its elements valid when it grows at the end. The returned
        // reference is used after the lock is released, while another thread may be adding powers;
        // a vector could move the elements away.
        static std::deque<Int> powers{Int(1)};
        const std::lock_guard guard(lock);
        while (static_cast<int>(powers.size()) <= exponent)
            powers.push_back(Int(powers.back() * 10u));
        return powers[static_cast<std::size_t>(exponent)];
    }

    void Normalize() {
        // Zero is divisible by ten without end, so it must leave before the loop. Its exponent is
        // set to 0 to give zero a single form.
        if (Ops::Sign(mantissa) == 0) {
            exponent = 0;
            return;
        }
        // Each zero removed from the mantissa is added to the exponent, so the value is unchanged:
        // 1200 with exponent 0 becomes 12 with exponent 2.
        while (Ops::DivisibleByTen(mantissa)) {
            Ops::DivideByTen(mantissa);
            ++exponent;
        }
    }

    Int mantissa{0};
    int exponent = 0;
};
