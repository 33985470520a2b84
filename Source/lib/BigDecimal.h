#pragma once

#include <any>
#include <array>
#include <atomic>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Source/lib/BigInteger.h"

// The number type of every amount in the game: an arbitrary-precision integer mantissa scaled
// by a power of ten, value = Mantissa * 10^Exponent.
//
// Values are always normalised (the mantissa has no trailing decimal zeros; zero has exponent 0),
// so each number has exactly one representation and == compares representations.
// Addition, subtraction and multiplication are exact; division keeps Precision (50) significant
// digits and truncates the rest.
//
// Failures:
// - dividing by zero (also 0 / 0) throws BigDecimal::DivideByZeroError;
// - converting a NaN or infinite double, or an int conversion out of range, throws
//   std::overflow_error;
// - an exponent that leaves the 32-bit range, a power of ten beyond MAX_SHIFT_DIGITS, or a Pow
//   exponent beyond MAX_POW_EXPONENT throws std::overflow_error;
// - adding two amounts whose exponents lie more than MAX_SHIFT_DIGITS apart gives the larger one
//   (the smaller is far below any digit shown) and logs a warning once.
// These bounds keep an absurd value (from a damaged save, say) from hanging the game or exhausting
// memory; they sit in the operations, so every amount can still be saved and read back.
class BigDecimal {
public:
    // Thrown by division when the divisor is zero.
    class DivideByZeroError : public std::domain_error {
    public:
        DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
    };

    // Significant-digit budget of division and of Truncate().
    static constexpr int Precision = 50;
    // Largest number of decimal places a mantissa is ever scaled by (alignment, powers of ten).
    static constexpr int MAX_SHIFT_DIGITS = 100000;
    // Largest |exponent| Pow and Exp accept.
    static constexpr double MAX_POW_EXPONENT = 100000.0;

    BigDecimal() = default;
    // Copies read the other value's key as an ordering on another thread may fill it in.
    BigDecimal(const BigDecimal& other)
        : mantissa_(other.mantissa_), exponent_(other.exponent_), magnitudeKey_(other.KnownKey()) {}
    BigDecimal& operator=(const BigDecimal& other) {
        mantissa_ = other.mantissa_;
        exponent_ = other.exponent_;
        magnitudeKey_ = other.KnownKey();
        return *this;
    }
    BigDecimal(BigDecimal&& other) noexcept = default;
    BigDecimal& operator=(BigDecimal&& other) noexcept = default;
    BigDecimal(BigInteger mantissa, int exponent);
    BigDecimal(const BigInteger& value) : BigDecimal(value, 0) {}
    BigDecimal(BigInteger&& value) : BigDecimal(std::move(value), 0) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigDecimal(T value) : BigDecimal(BigInteger(value), 0) {}
    // The exact decimal reading of the first product value * 10^k (k = 0, 1, 2, ..., 10^k
    // computed in double) that is whole in double arithmetic: 0.1 gives 1E-1, 1e23 gives
    // 99999999999999991611392E0. Throws std::overflow_error for NaN and infinities.
    BigDecimal(double value);

    // The save form: the mantissa as two's-complement bytes, least significant first, in the
    // fewest bytes that keep the sign, plus the exponent.
    std::vector<std::uint8_t> MantissaToLittleEndianTwosComplement() const;
    // Builds (and normalises) a value from its save form, of any length: whatever the game can
    // hold it can write, and must read back. Throws std::overflow_error when normalising leaves
    // the 32-bit exponent range.
    static BigDecimal FromLittleEndianTwosComplement(std::span<const std::uint8_t> mantissaBytes,
                                                     int exponent);

    const BigInteger& Mantissa() const { return mantissa_; }
    int Exponent() const { return exponent_; }
    // Direct writes do not normalise; nothing in the game writes them except through
    // construction.
    void SetMantissa(BigInteger mantissa) {
        mantissa_ = std::move(mantissa);
        magnitudeKey_ = UNKNOWN_KEY;
    }
    void SetExponent(int exponent) {
        exponent_ = exponent;
        magnitudeKey_ = UNKNOWN_KEY;
    }

    // Mantissa / 10^-Exponent or Mantissa * 10^Exponent in double arithmetic, the mantissa taken
    // to the nearest double. When the mantissa or the power alone leaves the double range, the
    // exact value rounded to the nearest double (+-infinity beyond range, 0 below it).
    explicit operator double() const;
    explicit operator float() const;
    // The whole part (truncated toward zero); std::overflow_error when it does not fit.
    explicit operator int() const;
    explicit operator unsigned int() const;

    BigDecimal operator+() const { return *this; }
    BigDecimal operator-() const;
    BigDecimal& operator++();
    BigDecimal operator++(int);
    BigDecimal& operator--();
    BigDecimal operator--(int);

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator/(const BigDecimal& dividend, const BigDecimal& divisor);
    // a - b * Floor(a / b).
    friend BigDecimal operator%(const BigDecimal& a, const BigDecimal& b);
    BigDecimal& operator+=(const BigDecimal& other) { return *this = *this + other; }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = *this - other; }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = *this * other; }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }
    BigDecimal& operator%=(const BigDecimal& other) { return *this = *this % other; }

    friend bool operator==(const BigDecimal& a, const BigDecimal& b) {
        return a.exponent_ == b.exponent_ && a.mantissa_ == b.mantissa_;
    }
    // Exact for any two values. Amounts of clearly different size are told apart by their
    // magnitude keys alone; only close ones compare digits.
    friend std::strong_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        // Keys of opposite signs may lie more than an int apart. One test for both sides of the margin.
        const std::int64_t keyGap = std::int64_t{a.MagnitudeKey()} - b.MagnitudeKey();
        if (static_cast<std::uint64_t>(keyGap + MAGNITUDE_KEY_MARGIN - 1) >= 2 * MAGNITUDE_KEY_MARGIN - 1)
            return keyGap <=> 0;
        return CompareExactly(a, b) <=> 0;
    }

    static BigDecimal Abs(const BigDecimal& value);
    // e^exponent and basis^exponent, built from double powers of at most 100 at a time, each
    // taken exactly by the conversion from double and multiplied without truncation.
    static BigDecimal Exp(double exponent);
    static BigDecimal Pow(double basis, double exponent);

    // Brings this value into normalised form in place (after direct writes).
    void Normalize();
    // A copy cut to at most precision leading digits, the cut digits dropped toward zero.
    BigDecimal Truncate(int precision) const;
    BigDecimal Truncate() const { return Truncate(Precision); }
    // The fractional digits dropped toward zero (-2.5 gives -2).
    BigDecimal Floor() const;
    // ceil(log10 |value|): the decimal digit count, one less for exact powers of ten
    // (D(1) = 0, D(10) = 1, D(999) = 3); 0 for 0.
    static int NumberOfDigits(const BigInteger& value);
    // The power of ten of the leading digit (1234 gives 3, 0.05 gives -2); the smallest int
    // for zero.
    int OrderOfMagnitude() const;

    bool Equals(const BigDecimal& other) const { return *this == other; }
    // False unless obj holds a BigDecimal equal to this one.
    bool Equals(const std::any& obj) const;
    // (hash of Mantissa * 397, 32-bit wrap-around) XOR Exponent.
    int GetHashCode() const;
    // -1, 0 or 1.
    int CompareTo(const BigDecimal& other) const;
    // CompareTo(other) when obj holds a BigDecimal; std::invalid_argument otherwise (also when empty).
    int CompareTo(const std::any& obj) const;
    // Mantissa digits, "E", exponent: 1.5 gives 15E-1, -500 gives -5E2, zero gives 0E0.
    std::string ToString() const;

private:
    // Normalises the mantissa in place under a wide exponent, failing clearly when the result
    // leaves the int range.
    void SetNormalised(std::int64_t exponent);
    // The same for a fresh short result already known to end in a zero or not, under an exponent
    // in range; inline where results are built, so that one operation is one function.
    [[gnu::always_inline]] inline void SetShortNormalised(int exponent, bool endsInZero);
    // left + right, or left - right when subtract.
    static BigDecimal Add(const BigDecimal& left, const BigDecimal& right, bool subtract);
    // The same for amounts too long or too far apart for the fixed passes.
    [[gnu::noinline]] static BigDecimal AddLong(const BigDecimal& left, const BigDecimal& right, bool subtract);
    // The ordering by digits (-1, 0 or 1), for values whose magnitude keys lie within
    // MAGNITUDE_KEY_MARGIN of each other (so of one sign, or both zero).
    static int CompareExactly(const BigDecimal& a, const BigDecimal& b);
    // The same for amounts too long or too far apart for its fixed pass.
    [[gnu::noinline]] static int CompareExactlyGenerally(const BigDecimal& a, const BigDecimal& b);
    // |high| against |low| (-1, 0 or 1) for non-zero values with high.Exponent() > low.Exponent().
    static int CompareMagnitudes(const BigDecimal& high, const BigDecimal& low);
    // first when choose, else second, by a mask rather than a branch the predictor would miss.
    static const BigDecimal& Pick(bool choose, const BigDecimal& first, const BigDecimal& second) {
        const auto mask = std::uintptr_t{0} - static_cast<std::uintptr_t>(choose);
        const auto firstAddress = reinterpret_cast<std::uintptr_t>(&first);
        const auto secondAddress = reinterpret_cast<std::uintptr_t>(&second);
        return *reinterpret_cast<const BigDecimal*>((firstAddress & mask) | (secondAddress & ~mask));
    }
    // The magnitude key, worked out by the first ordering that needs it: most results (sums
    // within a formula, products on the way to a payout) are never ordered, and a result built
    // in a few dozen instructions would spend a third of them on its key.
    int MagnitudeKey() const {
        const int key = KnownKey();
        return key != UNKNOWN_KEY ? key : FillMagnitudeKey();
    }
    // magnitudeKey_ as it stands, UNKNOWN_KEY until an ordering fills it in. Orderings are const
    // and may run on any thread, so the field is read and written as a relaxed atomic (a plain
    // move on the machines the game runs on).
    int KnownKey() const { return std::atomic_ref<int>(magnitudeKey_).load(std::memory_order_relaxed); }
    // Works the key out from the two fields and stores it.
    int FillMagnitudeKey() const;
    static constexpr int UNKNOWN_KEY = std::numeric_limits<int>::min();
    // Truncate with a wide precision (Floor's can leave the int range).
    static BigDecimal TruncateWide(const BigDecimal& normalised, std::int64_t precision);

    // The key counts in 1/KEY_UNITS of a binary order of magnitude, the fraction read from the
    // KEY_FRACTION_BITS bits after the mantissa's leading one.
    static constexpr int KEY_FRACTION_BITS = 8;
    static constexpr int KEY_UNITS = 1 << KEY_FRACTION_BITS;
    // floor(KEY_UNITS log2 (1 + k / KEY_UNITS)), found bit by bit by squaring in 62-bit fixed
    // point; truncating each square keeps every entry at or below the true logarithm.
    static constexpr std::array<std::int16_t, KEY_UNITS> KEY_FRACTIONS = [] {
        std::array<std::int16_t, KEY_UNITS> fractions{};
        constexpr int POINT = 62;
        for (int k = 0; k < KEY_UNITS; ++k) {
            unsigned __int128 y = (static_cast<unsigned __int128>(KEY_UNITS + k) << POINT) / KEY_UNITS;
            int bits = 0;
            for (int bit = 0; bit < KEY_FRACTION_BITS; ++bit) {
                y = (y * y) >> POINT;
                bits <<= 1;
                if (y >= static_cast<unsigned __int128>(2) << POINT) {
                    bits |= 1;
                    y >>= 1;
                }
            }
            fractions[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(bits);
        }
        return fractions;
    }();
    // Keys this far apart decide an ordering: the key lies below KEY_UNITS log2 |value| by less
    // than 1.45 (the mantissa bits dropped) + 2 (the table) + 1 (the power of ten).
    static constexpr int MAGNITUDE_KEY_MARGIN = 5;

    BigInteger mantissa_;
    int exponent_ = 0;
    // Derived from the two fields and never saved, UNKNOWN_KEY until an ordering needs it: the
    // sign times (2^30 + m), m being KEY_UNITS log2 |value| rounded down through the mantissa's
    // bit length, the bits after its leading one and floor(KEY_UNITS Exponent log2 10), clamped
    // to within 2 MAGNITUDE_KEY_MARGIN of +-2^30; 0 for zero. Values whose keys differ by
    // MAGNITUDE_KEY_MARGIN or more are ordered by their keys, which covers nearly all amounts more
    // than about 1% apart, and keys of either sign lie further apart than that. It sits in what
    // would otherwise be padding.
    mutable int magnitudeKey_ = 0;
};

std::ostream& operator<<(std::ostream& out, const BigDecimal& value);

template <>
struct std::hash<BigDecimal> {
    std::size_t operator()(const BigDecimal& value) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned int>(value.GetHashCode()));
    }
};
