#include "Source/lib/BigDecimal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "Source/lib/BigDecimalTenPowers.h"

namespace {

constexpr std::int64_t INT_LOWEST = std::numeric_limits<int>::min();
constexpr std::int64_t INT_HIGHEST = std::numeric_limits<int>::max();
constexpr double LOG10_OF_TWO = 0.30102999566398120;

std::overflow_error ExponentOutOfRange(std::int64_t exponent) {
    return std::overflow_error("BigDecimal: exponent " + std::to_string(exponent) +
                               " is outside the 32-bit range");
}

// The exact value of a finite double: its binary significand times a power of two, written as
// a decimal mantissa and exponent (f * 2^-q = f * 5^q * 10^-q).
BigDecimal ExactReading(double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    const auto whole = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int twos = 53 - binaryExponent;
    return BigDecimal(BigInteger(whole) * BigInteger::Pow(BigInteger(5), static_cast<unsigned>(twos)), -twos);
}

// The decimal digit count of |m|, checking the estimate from its bit length against the tabled
// powers of ten.
std::size_t DigitCount(const BigInteger& mantissa) {
    std::uint64_t small = 0;
    if (mantissa.TryGetAbsUInt64(small) ||
        mantissa.BitLength() > static_cast<std::size_t>(BigInteger::MAX_TABLED_TEN_POWER) * 3)
        return mantissa.DecimalDigitCount();
    // 2^(b-1) <= |m| < 2^b leaves two neighbouring digit counts.
    const auto low = static_cast<unsigned>(static_cast<double>(mantissa.BitLength() - 1) * LOG10_OF_TWO) + 1;
    return BigInteger::CompareAbs(mantissa, BigInteger::TabledPowerOfTen(low)) >= 0 ? low + 1 : low;
}

// The whole part of m * 10^e without building absurd powers: a fraction whose denominator
// exceeds the mantissa is zero, and a whole number with more than ten trailing zeros fits no
// 32-bit integer.
BigInteger WholePart(const BigInteger& mantissa, int exponent) {
    if (mantissa.IsZero())
        return BigInteger();
    if (exponent < 0) {
        const std::int64_t places = -static_cast<std::int64_t>(exponent);
        if (static_cast<double>(places) > static_cast<double>(mantissa.BitLength()) * LOG10_OF_TWO + 1)
            return BigInteger();
        return mantissa / BigInteger::PowerOfTen(static_cast<unsigned>(places));
    }
    if (exponent > 10)
        throw std::overflow_error("BigDecimal: " + mantissa.ToString() + "E" + std::to_string(exponent) +
                                  " does not fit a 32-bit integer");
    BigInteger whole = mantissa;
    whole.MultiplyByPowerOfTen(static_cast<unsigned>(exponent));
    return whole;
}

// Whether a finite double has no fractional part. From 2^52 on every double is whole; below, the
// round trip through a 64-bit integer is exact (and, unlike std::trunc, needs no library call).
bool IsWhole(double value) {
    return std::fabs(value) >= 0x1p52 || value == static_cast<double>(static_cast<std::int64_t>(value));
}

// Once per run: a damaged save could otherwise repeat this on every flip.
void WarnClampedSum(const BigDecimal& high, const BigDecimal& low) {
    static std::atomic<bool> warned = false;
    if (warned.exchange(true))
        return;
    spdlog::warn("BigDecimal: {}E{} and {}E{} are more than {} orders of magnitude apart; the smaller is dropped",
                 high.Mantissa().Sign() < 0 ? "-1" : "1", high.Exponent(), low.Mantissa().Sign() < 0 ? "-1" : "1",
                 low.Exponent(), BigDecimal::MAX_SHIFT_DIGITS);
}

template <class Power>
BigDecimal PowerInSteps(double exponent, Power power) {
    if (std::fabs(exponent) > BigDecimal::MAX_POW_EXPONENT)
        throw std::overflow_error("BigDecimal: power exponent " + std::to_string(exponent) +
                                  " is beyond the supported " + std::to_string(BigDecimal::MAX_POW_EXPONENT));
    // Each factor is the exact reading of a double power of at most 100 steps, so the product
    // carries no error beyond that of the doubles themselves.
    BigDecimal result = 1;
    while (std::fabs(exponent) > 100) {
        const double step = exponent > 0 ? 100 : -100;
        result = result * BigDecimal(power(step));
        exponent -= step;
    }
    return result * BigDecimal(power(exponent));
}

}  // namespace

BigDecimal::BigDecimal(BigInteger mantissa, int exponent) : mantissa_(std::move(mantissa)) {
    SetNormalised(exponent);
}

void BigDecimal::SetNormalised(std::int64_t exponent) {
    mayEndInZero_ = false;
    if (mantissa_.IsZero()) {
        exponent_ = 0;
        orderKeyHigh_ = KEY_OFFSET;
        orderKeyLow_ = 0;
        return;
    }
    exponent += mantissa_.StripTrailingDecimalZeros();
    if (exponent < INT_LOWEST || exponent > INT_HIGHEST)
        throw ExponentOutOfRange(exponent);
    exponent_ = static_cast<int>(exponent);
    orderKeyHigh_ = UNKNOWN_KEY;
}

void BigDecimal::FillOrderKey() const {
    __int128 key = 0;
    __int128 tail = 0;
    if (!mantissa_.IsZero()) {
        const std::size_t digits = DigitCount(mantissa_);
        bool more = false;
        const std::uint64_t leading = mantissa_.LeadingDecimalDigits(KEY_DIGITS, digits, more);
        const std::int64_t order = std::int64_t{exponent_} + static_cast<std::int64_t>(digits) - 1;
        key = static_cast<__int128>((static_cast<unsigned __int128>(KEY_ORDER_BIAS + order) << 64) |
                                    (2 * leading + static_cast<std::uint64_t>(more)));
        // A tail is read only past a key's set low bit.
        if (more) {
            bool moreAfterTail = false;
            const unsigned __int128 after = mantissa_.DecimalDigitsAfter(KEY_DIGITS, TAIL_DIGITS, digits, moreAfterTail);
            tail = static_cast<__int128>(2 * after + static_cast<unsigned int>(moreAfterTail));
        }
        key = mantissa_.IsNegative() ? -key : key;
        tail = mantissa_.IsNegative() ? -tail : tail;
    }
    StoreWords(orderTailHigh_, orderTailLow_, tail, std::memory_order_relaxed);
    StoreWords(orderKeyHigh_, orderKeyLow_, key + Key(KEY_OFFSET, 0), std::memory_order_release);
}

void BigDecimal::SetShortNormalised(int exponent, bool endsInZero) {
    if (endsInZero) [[unlikely]] {
        SetNormalised(exponent);
        return;
    }
    // Zero keeps the exponent 0 and the key of a default value.
    if (!mantissa_.IsZero()) {
        exponent_ = exponent;
        orderKeyHigh_ = UNKNOWN_KEY;
    }
}

void BigDecimal::Normalize() { SetNormalised(exponent_); }

BigDecimal::BigDecimal(double value) {
    if (!std::isfinite(value))
        throw std::overflow_error("BigDecimal: cannot convert NaN or infinity");
    if (value == 0)
        return;
    // Scale by 10 until the product is whole in double arithmetic; the integer read from that
    // product is the decimal the player sees, not the binary fraction behind it.
    double power = 1.0;
    int exponent = 0;
    double scaled = value;
    while (!IsWhole(scaled)) {
        power *= 10;
        --exponent;
        scaled = power * value;
        if (!std::isfinite(scaled)) {
            // Below about 1e-292 no power of ten makes the double whole before the power
            // overflows; such a value is still an exact number, so take it exactly.
            *this = ExactReading(value);
            return;
        }
    }
    mantissa_ = BigInteger(scaled);
    SetNormalised(exponent);
}

std::vector<std::uint8_t> BigDecimal::MantissaToLittleEndianTwosComplement() const {
    return mantissa_.ToLittleEndianTwosComplement();
}

BigDecimal BigDecimal::FromLittleEndianTwosComplement(std::span<const std::uint8_t> mantissaBytes, int exponent) {
    return BigDecimal(BigInteger::FromLittleEndianTwosComplement(mantissaBytes), exponent);
}

BigDecimal::operator double() const {
    const double mantissa = static_cast<double>(mantissa_);
    const double power = std::pow(10.0, std::fabs(static_cast<double>(exponent_)));
    if (std::isfinite(mantissa) && std::isfinite(power))
        return exponent_ < 0 ? mantissa / power : mantissa * power;
    // A part beyond the double range says nothing about the value itself (a long mantissa with
    // a large negative exponent would give infinity / infinity); read the exact text instead,
    // which rounds to the nearest double, infinity or zero.
    return std::strtod(ToString().c_str(), nullptr);
}

BigDecimal::operator float() const { return static_cast<float>(static_cast<double>(*this)); }

BigDecimal::operator int() const { return WholePart(mantissa_, exponent_).ToInt32(); }

BigDecimal::operator unsigned int() const { return WholePart(mantissa_, exponent_).ToUInt32(); }

BigDecimal BigDecimal::operator-() const {
    BigDecimal result = *this;
    result.mantissa_.Negate();
    if (result.orderKeyHigh_ > ORDERED_ONCE) {
        NegateWords(result.orderKeyHigh_, result.orderKeyLow_, KEY_OFFSET);
        NegateWords(result.orderTailHigh_, result.orderTailLow_, 0);
    }
    return result;
}

BigDecimal& BigDecimal::operator++() { return *this = *this + 1; }

BigDecimal BigDecimal::operator++(int) {
    BigDecimal before = *this;
    ++*this;
    return before;
}

BigDecimal& BigDecimal::operator--() { return *this = *this - 1; }

BigDecimal BigDecimal::operator--(int) {
    BigDecimal before = *this;
    --*this;
    return before;
}

template <bool SUBTRACT>
BigDecimal BigDecimal::Add(const BigDecimal& left, const BigDecimal& right) {
    // Every return is of the one named value, so the sum is built in the caller's own storage.
    BigDecimal result;
    // Zero has exponent 0, so adding it must not align the other operand to 10^0.
    if (right.mantissa_.IsZero()) [[unlikely]] {
        result = left;
        return result;
    }
    if (left.mantissa_.IsZero()) [[unlikely]] {
        result = SUBTRACT ? -right : right;
        return result;
    }
    // Which operand is higher falls either way at random: chosen by masks, not by a branch.
    const bool leftHigher = left.exponent_ > right.exponent_;
    const BigDecimal& high = Pick(leftHigher, left, right);
    const BigDecimal& low = Pick(leftHigher, right, left);
    const std::int64_t gap = static_cast<std::int64_t>(high.exponent_) - low.exponent_;
    // Amounts of up to three limbs a few dozen places apart, nearly every sum in play: one fixed
    // pass that also tells whether the sum can end in a zero. At different exponents it cannot,
    // unless an operand was written unnormalised, so the strip is all but never run.
    if (gap > BigInteger::MAX_SHORT_TEN_EXPONENT || !BigInteger::IsShort(high.mantissa_) ||
        !BigInteger::IsShort(low.mantissa_)) [[unlikely]] {
        result = AddLong(left, right, SUBTRACT);
        return result;
    }
    // With the right operand scaled, right * 10^gap - left is negated.
    const bool endsInZero = BigInteger::AddScaledShort(result.mantissa_, high.mantissa_, static_cast<unsigned>(gap),
                                                       low.mantissa_, SUBTRACT, low.mayEndInZero_,
                                                       SUBTRACT && !leftHigher);
    result.SetShortNormalised(low.exponent_, endsInZero);
    return result;
}

BigDecimal BigDecimal::AddLong(const BigDecimal& left, const BigDecimal& right, bool subtract) {
    BigDecimal result;
    const bool leftHigher = left.exponent_ > right.exponent_;
    const BigDecimal& high = leftHigher ? left : right;
    const BigDecimal& low = leftHigher ? right : left;
    if (left.exponent_ == right.exponent_) {
        BigInteger::Add(result.mantissa_, left.mantissa_, right.mantissa_, subtract);
        result.SetNormalised(left.exponent_);
        return result;
    }
    const std::int64_t shift = static_cast<std::int64_t>(high.exponent_) - low.exponent_;
    if (shift > MAX_SHIFT_DIGITS) {
        // Aligning would build a mantissa of more than MAX_SHIFT_DIGITS digits for a part far below
        // anything shown; the larger amount stands for the sum.
        WarnClampedSum(high, low);
        // Through result, so that every return is of the one named value and none is copied.
        result = subtract && !leftHigher ? -high : high;
        return result;
    }
    BigInteger::AddScaled(result.mantissa_, high.mantissa_, static_cast<unsigned>(shift), low.mantissa_, subtract);
    // With the right operand scaled that gave right * 10^shift - left.
    if (subtract && !leftHigher)
        result.mantissa_.Negate();
    result.SetNormalised(low.exponent_);
    return result;
}

BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Add<false>(a, b); }

BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Add<true>(a, b); }

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    BigDecimal result;
    if (a.mantissa_.IsZero() || b.mantissa_.IsZero())
        return result;
    const std::int64_t exponent = static_cast<std::int64_t>(a.exponent_) + b.exponent_;
    if (BigInteger::IsShort(a.mantissa_) && BigInteger::IsShort(b.mantissa_) && exponent >= INT_LOWEST &&
        exponent <= INT_HIGHEST) [[likely]] {
        result.SetShortNormalised(static_cast<int>(exponent),
                                  BigInteger::MultiplyShort(result.mantissa_, a.mantissa_, b.mantissa_));
        return result;
    }
    BigInteger::Multiply(result.mantissa_, a.mantissa_, b.mantissa_);
    result.SetNormalised(exponent);
    return result;
}

BigDecimal operator/(const BigDecimal& dividend, const BigDecimal& divisor) {
    if (divisor.mantissa_.IsZero())
        throw BigDecimal::DivideByZeroError();
    BigDecimal result;
    if (dividend.mantissa_.IsZero())
        return result;
    // Scale the dividend so the integer quotient keeps Precision significant digits.
    const std::int64_t scale = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(BigDecimal::NumberOfDigits(divisor.mantissa_)) + BigDecimal::Precision -
            BigDecimal::NumberOfDigits(dividend.mantissa_),
        0, BigDecimal::MAX_SHIFT_DIGITS + 1);
    BigInteger scaled;
    if (scale <= BigInteger::MAX_TABLED_TEN_POWER)
        BigInteger::Multiply(scaled, dividend.mantissa_, BigInteger::TabledPowerOfTen(static_cast<unsigned>(scale)));
    else
        BigDecimalTenPowers::ScaleUp(scaled, dividend.mantissa_, static_cast<int>(scale));
    BigInteger remainder;
    BigInteger::Divide(scaled, divisor.mantissa_, result.mantissa_, remainder);
    result.SetNormalised(static_cast<std::int64_t>(dividend.exponent_) - divisor.exponent_ - scale);
    return result;
}

BigDecimal operator%(const BigDecimal& a, const BigDecimal& b) { return a - b * (a / b).Floor(); }

int BigDecimal::OrderWithoutBothKeys(const BigDecimal& a, const BigDecimal& b) {
    for (const BigDecimal* value : {&a, &b}) {
        const std::int64_t high = value->KeyHigh();
        if (high == ORDERED_ONCE)
            value->FillOrderKey();
        else if (high == UNKNOWN_KEY)
            std::atomic_ref<std::int64_t>(value->orderKeyHigh_).store(ORDERED_ONCE, std::memory_order_relaxed);
    }
    const int signA = a.mantissa_.Sign();
    const int signB = b.mantissa_.Sign();
    if (signA != signB)
        return signA > signB ? 1 : -1;
    return CompareExactly(a, b);
}

int BigDecimal::CompareExactly(const BigDecimal& a, const BigDecimal& b) {
    const int sign = a.mantissa_.Sign();
    // Close amounts fall either way at random: the operands are ordered, and the order turned
    // back round, by masks and arithmetic rather than by branches the predictor would miss.
    const bool aHigher = a.exponent_ >= b.exponent_;
    const BigDecimal& high = Pick(aHigher, a, b);
    const BigDecimal& low = Pick(aHigher, b, a);
    const std::int64_t gap = static_cast<std::int64_t>(high.exponent_) - low.exponent_;
    // Amounts of a few limbs less than 20 places apart, nearly every close comparison in play,
    // compare their whole aligned mantissas in one fixed pass.
    if (gap < static_cast<std::int64_t>(BigInteger::SMALL_TEN_POWERS.size()) && sign != 0 &&
        BigInteger::IsShort(high.mantissa_) && BigInteger::IsComparedShort(low.mantissa_)) [[likely]]
        return BigInteger::CompareAbsScaledShort(high.mantissa_, static_cast<unsigned>(gap), low.mantissa_) * sign *
               (2 * static_cast<int>(aHigher) - 1);
    return CompareExactlyGenerally(a, b);
}

int BigDecimal::CompareExactlyGenerally(const BigDecimal& a, const BigDecimal& b) {
    const int sign = a.mantissa_.Sign();
    if (sign == 0)
        return 0;
    const bool aHigher = a.exponent_ >= b.exponent_;
    const BigDecimal& high = aHigher ? a : b;
    const BigDecimal& low = aHigher ? b : a;
    const std::int64_t gap = static_cast<std::int64_t>(high.exponent_) - low.exponent_;
    const int direction = aHigher ? sign : -sign;
    if (gap <= BigInteger::MAX_SHORT_TEN_EXPONENT && BigInteger::IsShort(high.mantissa_) &&
        BigInteger::IsComparedShort(low.mantissa_))
        return BigInteger::CompareAbsScaledShort(high.mantissa_, static_cast<unsigned>(gap), low.mantissa_) *
               direction;
    if (gap == 0) {
        const std::strong_ordering order = BigInteger::CompareAbs(a.mantissa_, b.mantissa_);
        return ((order > 0) - (order < 0)) * sign;
    }
    return CompareMagnitudes(high, low) * direction;
}

int BigDecimal::CompareMagnitudes(const BigDecimal& high, const BigDecimal& low) {
    const std::int64_t gap = static_cast<std::int64_t>(high.exponent_) - low.exponent_;
    if (gap < static_cast<std::int64_t>(BigInteger::SMALL_TEN_POWERS.size()))
        return BigInteger::CompareAbsScaledSign(high.mantissa_, static_cast<unsigned>(gap), low.mantissa_);
    // With b the bit lengths: |high| >= 2^(bh-1) * 10^gap and |low| < 2^bl (in units of the lower
    // exponent), and 8 < 10 < 16 bounds 10^gap by bits. Values this far apart are ordered without
    // building aligned integers, so an absurd exponent gap costs nothing.
    const auto highBits = static_cast<std::int64_t>(high.mantissa_.BitLength());
    const auto lowBits = static_cast<std::int64_t>(low.mantissa_.BitLength());
    if (highBits - 1 + 3 * gap >= lowBits)
        return 1;
    if (highBits + 4 * gap <= lowBits - 1)
        return -1;
    return BigInteger::CompareAbsScaledSign(high.mantissa_, static_cast<unsigned>(gap), low.mantissa_);
}

BigDecimal BigDecimal::Abs(const BigDecimal& value) {
    if (value.mantissa_.Sign() < 0)
        return BigDecimal(value.mantissa_.Abs(), value.exponent_);
    return value;
}

BigDecimal BigDecimal::Exp(double exponent) {
    return PowerInSteps(exponent, [](double x) { return std::exp(x); });
}

BigDecimal BigDecimal::Pow(double basis, double exponent) {
    return PowerInSteps(exponent, [basis](double x) { return std::pow(basis, x); });
}

BigDecimal BigDecimal::TruncateWide(const BigDecimal& normalised, std::int64_t precision) {
    if (normalised.mantissa_.IsZero())
        return normalised;
    const std::int64_t cut = NumberOfDigits(normalised.mantissa_) - precision;
    if (cut <= 0)
        return normalised;
    BigDecimal result;
    if (cut >= static_cast<std::int64_t>(DigitCount(normalised.mantissa_)))
        return result;
    result.mantissa_ = normalised.mantissa_ / BigInteger::PowerOfTen(static_cast<unsigned>(cut));
    result.SetNormalised(normalised.exponent_ + cut);
    return result;
}

BigDecimal BigDecimal::Truncate(int precision) const {
    BigDecimal normalised = *this;
    normalised.Normalize();
    return TruncateWide(normalised, precision);
}

BigDecimal BigDecimal::Floor() const {
    BigDecimal normalised = *this;
    normalised.Normalize();
    if (normalised.exponent_ >= 0)
        return normalised;
    return TruncateWide(normalised,
                        static_cast<std::int64_t>(NumberOfDigits(normalised.mantissa_)) + normalised.exponent_);
}

int BigDecimal::NumberOfDigits(const BigInteger& value) {
    if (value.IsZero())
        return 0;
    const auto digits = static_cast<int>(DigitCount(value));
    return value.IsPowerOfTen() ? digits - 1 : digits;
}

int BigDecimal::OrderOfMagnitude() const {
    if (mantissa_.IsZero())
        return std::numeric_limits<int>::min();
    const std::int64_t order =
        static_cast<std::int64_t>(exponent_) + static_cast<std::int64_t>(DigitCount(mantissa_)) - 1;
    if (order > INT_HIGHEST)
        throw ExponentOutOfRange(order);
    return static_cast<int>(order);
}

int BigDecimal::GetHashCode() const {
    const auto mantissaHash = static_cast<std::uint32_t>(mantissa_.Hash());
    return static_cast<int>((mantissaHash * 397u) ^ static_cast<std::uint32_t>(exponent_));
}

int BigDecimal::CompareTo(const BigDecimal& other) const {
    const std::strong_ordering order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool BigDecimal::Equals(const std::any& obj) const {
    const auto* other = std::any_cast<BigDecimal>(&obj);
    return other != nullptr && Equals(*other);
}

int BigDecimal::CompareTo(const std::any& obj) const {
    const auto* other = std::any_cast<BigDecimal>(&obj);
    if (other == nullptr)
        throw std::invalid_argument("");
    return CompareTo(*other);
}

std::string BigDecimal::ToString() const { return mantissa_.ToString() + "E" + std::to_string(exponent_); }

std::ostream& operator<<(std::ostream& out, const BigDecimal& value) { return out << value.ToString(); }
