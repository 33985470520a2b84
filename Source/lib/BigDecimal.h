#pragma once

#include <algorithm>
#include <any>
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

    // Provided rather than defaulted: GCC clears a value built by a defaulted constructor as one
    // block, which at this size takes a string instruction slower than an addition; here each field
    // is stored in turn.
    BigDecimal() {}
    // Copies read the other value's key as an ordering on another thread may fill it in.
    BigDecimal(const BigDecimal& other)
        : mantissa_(other.mantissa_), exponent_(other.exponent_), mayEndInZero_(other.mayEndInZero_) {
        CopyKey(other);
    }
    BigDecimal& operator=(const BigDecimal& other) {
        mantissa_ = other.mantissa_;
        exponent_ = other.exponent_;
        mayEndInZero_ = other.mayEndInZero_;
        CopyKey(other);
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
        mayEndInZero_ = true;
        orderKeyHigh_ = UNKNOWN_KEY;
    }
    void SetExponent(int exponent) {
        exponent_ = exponent;
        mayEndInZero_ = true;
        orderKeyHigh_ = UNKNOWN_KEY;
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
    // Exact for any two values. The relations are spelled out, not left to <=>: through an
    // ordering object the compiler branches on the result, which falls either way at random.
    friend std::strong_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        return Order<false>(a, b) <=> 0;
    }
    friend bool operator<(const BigDecimal& a, const BigDecimal& b) { return Order<true>(a, b) < 0; }
    friend bool operator<=(const BigDecimal& a, const BigDecimal& b) { return Order<true>(b, a) >= 0; }
    friend bool operator>(const BigDecimal& a, const BigDecimal& b) { return Order<true>(b, a) < 0; }
    friend bool operator>=(const BigDecimal& a, const BigDecimal& b) { return Order<true>(a, b) >= 0; }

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
    // left + right, or left - right when SUBTRACT: one function each, built into its operator.
    template <bool SUBTRACT>
    [[gnu::always_inline]] inline static BigDecimal Add(const BigDecimal& left, const BigDecimal& right);
    // The same for amounts too long or too far apart for the fixed passes.
    [[gnu::noinline]] static BigDecimal AddLong(const BigDecimal& left, const BigDecimal& right, bool subtract);
    // A number of the sign of a - b or, when LESS_ONLY, one that is negative exactly when a < b
    // (the difference's high word alone, which every relation can use). Amounts with order keys
    // are ordered by the keys alone, with no branch on how they compare; only amounts alike in
    // size and in their first KEY_DIGITS digits, both longer than that, read their tails.
    template <bool LESS_ONLY>
    static std::int64_t Order(const BigDecimal& a, const BigDecimal& b) {
        const std::int64_t highA = a.KeyHigh();
        const std::int64_t highB = b.KeyHigh();
        // Stored keys are never negative and the two states before a key are: one test finds both.
        if ((highA | highB) < 0) [[unlikely]]
            return OrderWithoutBothKeys(a, b);
        // Alike keys have alike low bits: testing b's leaves a's word free for the subtraction.
        const std::uint64_t lowB = b.KeyLow();
        const KeyDifference difference = Subtract(highA, a.KeyLow(), highB, lowB);
        if ((difference.low | difference.high) == 0 && (lowB & 1) != 0) [[unlikely]]
            return OrderByTails<LESS_ONLY>(a, b);
        return Relation<LESS_ONLY>(difference);
    }
    // The same for amounts alike in their keys: by their tails, and only past those (both longer
    // than KEY_DIGITS + TAIL_DIGITS digits and alike in all of them) by the rest of their digits.
    template <bool LESS_ONLY>
    [[gnu::noinline]] static std::int64_t OrderByTails(const BigDecimal& a, const BigDecimal& b) {
        const std::uint64_t lowA = a.TailLow();
        const KeyDifference difference = Subtract(a.TailHigh(), lowA, b.TailHigh(), b.TailLow());
        if ((difference.low | difference.high) == 0 && (lowA & 1) != 0) [[unlikely]]
            return CompareExactly(a, b);
        return Relation<LESS_ONLY>(difference);
    }
    // x - y of two 128-bit integers less than 2^127 apart (so it cannot overflow), word by word: a
    // 128-bit integer compiles to stack traffic.
    struct KeyDifference {
        std::uint64_t high;
        std::uint64_t low;
    };
    static KeyDifference Subtract(std::int64_t highX, std::uint64_t lowX, std::int64_t highY, std::uint64_t lowY) {
        KeyDifference difference{static_cast<std::uint64_t>(highX), lowX};
        BigIntegerShortPasses::SubtractTwoWords(difference.high, difference.low, static_cast<std::uint64_t>(highY),
                                                lowY);
        return difference;
    }
    // Order's result from a difference: its high word, with a one folded in when only the low
    // word is not zero.
    template <bool LESS_ONLY>
    static std::int64_t Relation(KeyDifference difference) {
        if constexpr (LESS_ONLY)
            return static_cast<std::int64_t>(difference.high);
        return static_cast<std::int64_t>(difference.high | static_cast<std::uint64_t>(difference.low != 0));
    }
    // The ordering by digits (-1, 0 or 1) of two values of one sign.
    [[gnu::noinline]] static int CompareExactly(const BigDecimal& a, const BigDecimal& b);
    // The same for amounts too long or too far apart for its fixed pass.
    [[gnu::noinline]] static int CompareExactlyGenerally(const BigDecimal& a, const BigDecimal& b);
    // The ordering (-1, 0 or 1) when either value has no order key yet. A value ordered for the
    // first time is compared by its digits: most fresh results are ordered once if at all (a sum
    // checked against a cap), and digits compare faster than a key is worked out. Its second
    // ordering works its key out, for the values ordered again and again (a price held against
    // the coins every frame).
    [[gnu::noinline]] static int OrderWithoutBothKeys(const BigDecimal& a, const BigDecimal& b);
    // |high| against |low| (-1, 0 or 1) for non-zero values with high.Exponent() > low.Exponent().
    static int CompareMagnitudes(const BigDecimal& high, const BigDecimal& low);
    // first when choose, else second, by a mask rather than a branch the predictor would miss.
    static const BigDecimal& Pick(bool choose, const BigDecimal& first, const BigDecimal& second) {
        const auto mask = std::uintptr_t{0} - static_cast<std::uintptr_t>(choose);
        const auto firstAddress = reinterpret_cast<std::uintptr_t>(&first);
        const auto secondAddress = reinterpret_cast<std::uintptr_t>(&second);
        return *reinterpret_cast<const BigDecimal*>((firstAddress & mask) | (secondAddress & ~mask));
    }
    // The order key's words. Orderings are const and may run on any thread: the low word is
    // written before the high one is released, and read after the high one is acquired (plain
    // moves on the machines the game runs on).
    std::int64_t KeyHigh() const {
        return std::atomic_ref<std::int64_t>(orderKeyHigh_).load(std::memory_order_acquire);
    }
    std::uint64_t KeyLow() const {
        return std::atomic_ref<std::uint64_t>(orderKeyLow_).load(std::memory_order_relaxed);
    }
    // The tail's words, read after the key's high word.
    std::int64_t TailHigh() const {
        return std::atomic_ref<std::int64_t>(orderTailHigh_).load(std::memory_order_relaxed);
    }
    std::uint64_t TailLow() const {
        return std::atomic_ref<std::uint64_t>(orderTailLow_).load(std::memory_order_relaxed);
    }
    static __int128 Key(std::int64_t high, std::uint64_t low) {
        return static_cast<__int128>((static_cast<unsigned __int128>(high) << 64) | low);
    }
    // Stores a key or a tail in its two words, the low one first and the high one with highOrder.
    static void StoreWords(std::int64_t& high, std::uint64_t& low, __int128 value, std::memory_order highOrder) {
        const auto words = static_cast<unsigned __int128>(value);
        std::atomic_ref<std::uint64_t>(low).store(static_cast<std::uint64_t>(words), std::memory_order_relaxed);
        std::atomic_ref<std::int64_t>(high).store(static_cast<std::int64_t>(words >> 64), highOrder);
    }
    // Negates the tail, or with offset KEY_OFFSET the stored key, of a value not shared with other
    // threads.
    static void NegateWords(std::int64_t& high, std::uint64_t& low, std::int64_t offset) {
        const auto words = static_cast<unsigned __int128>(-Key(high - offset, low));
        low = static_cast<std::uint64_t>(words);
        high = static_cast<std::int64_t>(words >> 64) + offset;
    }
    // Works the key out from the two fields and stores it.
    void FillOrderKey() const;
    // Takes other's key and tail as they stand (unknown while no ordering has filled them in).
    void CopyKey(const BigDecimal& other) {
        const std::int64_t high = std::atomic_ref<std::int64_t>(other.orderKeyHigh_).load(std::memory_order_acquire);
        orderKeyLow_ = other.KeyLow();
        orderTailHigh_ = other.TailHigh();
        orderTailLow_ = other.TailLow();
        orderKeyHigh_ = high;
    }
    // orderKeyHigh_ of a value never ordered, and of one ordered once: negative, unlike a key's.
    static constexpr std::int64_t UNKNOWN_KEY = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t ORDERED_ONCE = UNKNOWN_KEY + 1;
    // Added to a key's high word when stored, keeping it non-negative: keys lie within 2^126 of
    // zero, and an offset cancels out of the differences that order them.
    static constexpr std::int64_t KEY_OFFSET = std::int64_t{1} << 62;
    // Leading digits a key holds: 18 fit a word with a bit to spare.
    static constexpr unsigned int KEY_DIGITS = 18;
    // Digits a tail holds after those: 37, times two plus one, stay within 2^126.
    static constexpr unsigned int TAIL_DIGITS = 37;
    // Lifts every order of magnitude above zero (an int exponent plus a digit count far below
    // 2^40), keeping keys within 2^126 of zero.
    static constexpr std::int64_t KEY_ORDER_BIAS = std::int64_t{1} << 61;
    // Truncate with a wide precision (Floor's can leave the int range).
    static BigDecimal TruncateWide(const BigDecimal& normalised, std::int64_t precision);

    BigInteger mantissa_;
    int exponent_ = 0;
    // Set by the direct writes, cleared by normalising: a mantissa built any other way ends in a
    // digit other than zero, so sums need not test for trailing zeros.
    bool mayEndInZero_ = false;
    // The order key, derived from the two fields and never saved, a 128-bit integer stored in two
    // words with KEY_OFFSET added to the high one: 0 for zero; for other values the sign times
    // (KEY_ORDER_BIAS + the order of magnitude of the leading digit) * 2^64 + 2 * (the first
    // KEY_DIGITS digits, zeros after the last) + (1 when any digit after those is not zero). Keys
    // order values as the values do, except that equal keys with the low bit set may belong to
    // different values. orderKeyHigh_ is UNKNOWN_KEY until an ordering needs the key, ORDERED_ONCE
    // after the first.
    mutable std::int64_t orderKeyHigh_ = KEY_OFFSET;
    mutable std::uint64_t orderKeyLow_ = 0;
    // The tail, filled in with the key and read only when keys are alike with their low bits set:
    // the sign times 2 * (the TAIL_DIGITS digits after the key's, zeros after the last) + (1 when
    // any digit after those is not zero). Only amounts alike in their first 55 digits, both
    // longer than that, compare their digits.
    mutable std::int64_t orderTailHigh_ = 0;
    mutable std::uint64_t orderTailLow_ = 0;
};

std::ostream& operator<<(std::ostream& out, const BigDecimal& value);

template <>
struct std::hash<BigDecimal> {
    std::size_t operator()(const BigDecimal& value) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned int>(value.GetHashCode()));
    }
};
