#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gmp.h>

#include "Source/lib/BigIntegerShortPasses.h"

// An arbitrary-precision signed integer: the mantissa of every decimal amount in the game.
//
// GMP's low-level (mpn) arithmetic on limbs stored inside the value: mantissas of up to 115
// digits, which covers every product of amounts of up to 57 digits and the scaled dividend of
// every quotient over a divisor of up to 65, need no heap allocation; longer ones spill to the
// heap. Conversions that can fail throw std::overflow_error; parsing throws
// std::invalid_argument; division by zero throws std::domain_error.
//
// The static operations with an output parameter build their result in place (no copy of a
// freshly written value); the output must not be one of the inputs.
class BigInteger {
public:
    // 10^0 .. 10^19: the powers of ten that fit one 64-bit word.
    static constexpr std::array<std::uint64_t, 20> SMALL_TEN_POWERS = [] {
        std::array<std::uint64_t, 20> powers{};
        std::uint64_t power = 1;
        for (auto& element : powers) {
            element = power;
            power *= 10;
        }
        return powers;
    }();

    BigInteger() = default;
    BigInteger(int value) : BigInteger(static_cast<long long>(value)) {}
    BigInteger(long value) : BigInteger(static_cast<long long>(value)) {}
    BigInteger(long long value) {
        inline_[0] = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        size_ = (value > 0) - (value < 0);
    }
    BigInteger(unsigned int value) : BigInteger(static_cast<unsigned long long>(value)) {}
    BigInteger(unsigned long value) : BigInteger(static_cast<unsigned long long>(value)) {}
    BigInteger(unsigned long long value) {
        inline_[0] = value;
        size_ = value != 0 ? 1 : 0;
    }
    // Truncates toward zero; NaN and infinities throw std::overflow_error.
    explicit BigInteger(double value);

    BigInteger(const BigInteger& other) { CopyFrom(other); }
    BigInteger(BigInteger&& other) noexcept { MoveFrom(other); }
    BigInteger& operator=(const BigInteger& other) {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept {
        if (this != &other) {
            Release();
            MoveFrom(other);
        }
        return *this;
    }
    ~BigInteger() { Release(); }

    // Plain decimal digits with an optional leading '-' (no '+', no spaces).
    static BigInteger Parse(std::string_view decimal);
    // Two's-complement bytes, least significant first, in the fewest bytes that keep the sign
    // (zero is the single byte 00): the form amounts take in the save file.
    std::vector<std::uint8_t> ToLittleEndianTwosComplement() const;
    // The length of that form, and the form written to out without building a vector.
    std::size_t LittleEndianTwosComplementSize() const;
    void WriteLittleEndianTwosComplement(std::uint8_t* out) const;
    // The inverse; an empty span reads as zero.
    static BigInteger FromLittleEndianTwosComplement(std::span<const std::uint8_t> bytes);
    // base^exponent.
    static BigInteger Pow(const BigInteger& base, unsigned int exponent);
    // 10^exponent.
    static BigInteger PowerOfTen(unsigned int exponent);
    // Powers up to this one are kept in a table built once and never changed, so reading one
    // takes no lock.
    static constexpr unsigned int MAX_TABLED_TEN_POWER = 320;
    // 10^exponent from that table (exponent <= MAX_TABLED_TEN_POWER).
    static const BigInteger& TabledPowerOfTen(unsigned int exponent);

    // The nearest double (ties to even), +-infinity beyond the double range.
    explicit operator double() const;
    // Throw std::overflow_error when the value does not fit.
    int ToInt32() const;
    unsigned int ToUInt32() const;
    // |value| when it fits 64 bits.
    bool TryGetAbsUInt64(std::uint64_t& out) const {
        if (LimbCount() > 1)
            return false;
        out = size_ == 0 ? 0 : Limbs()[0];
        return true;
    }

    bool IsZero() const { return size_ == 0; }
    int Sign() const { return (size_ > 0) - (size_ < 0); }
    bool IsNegative() const { return size_ < 0; }
    BigInteger Abs() const;
    void Negate() { size_ = -size_; }
    // Bits of |value| (0 for 0).
    std::size_t BitLength() const {
        if (size_ == 0)
            return 0;
        const int n = LimbCount();
        // The top limb of a value in use is never zero.
        return static_cast<std::size_t>(n) * 64 - static_cast<std::size_t>(__builtin_clzll(Limbs()[n - 1]));
    }
    // Number of decimal digits of |value| (1 for 0).
    std::size_t DecimalDigitCount() const;
    // The first count digits (1 to 19) of |value|, which has digits decimal digits, zeros standing
    // after its last; more tells whether any digit after the first count is not zero.
    std::uint64_t LeadingDecimalDigits(unsigned int count, std::size_t digits, bool& more) const;
    // The count digits (1 to 38) of |value| that follow its first skip, the same way.
    unsigned __int128 DecimalDigitsAfter(unsigned int skip, unsigned int count, std::size_t digits,
                                         bool& more) const;
    // Whether |value| is 10^k for some k >= 0.
    bool IsPowerOfTen() const;
    std::size_t Hash() const;
    std::string ToString() const;

    // value *= 10^exponent.
    void MultiplyByPowerOfTen(unsigned int exponent);
    // Divides out every factor of ten; returns how many there were (0 for zero).
    unsigned int StripTrailingDecimalZeros() {
        // Most results end in another digit; one test that rarely passes keeps the branch
        // predictable, where testing evenness first would be a coin toss.
        if (!EndsInDecimalZero(Limbs(), LimbCount()))
            return 0;
        return StripDecimalZeros();
    }

    // sum = a + b, or a - b when subtract.
    static void Add(BigInteger& sum, const BigInteger& a, const BigInteger& b, bool subtract);
    // sum = scaled * 10^tenExponent + addend (or - addend when subtract).
    static void AddScaled(BigInteger& sum, const BigInteger& scaled, unsigned int tenExponent,
                          const BigInteger& addend, bool subtract) {
        // Amounts of like length and sign, the commonest sum, in one pass over the inline limbs.
        const int count = scaled.LimbCount();
        if (addend.size_ == (subtract ? -scaled.size_ : scaled.size_) && count > 1 && count < INLINE_LIMBS &&
            tenExponent < SMALL_TEN_POWERS.size() && !sum.OnHeap()) {
            mp_limb_t* limbs = sum.inline_;
            CopyInlineLimbs(limbs, addend.Limbs(), count);
            limbs[count] = mpn_addmul_1(limbs, scaled.Limbs(), count, SMALL_TEN_POWERS[tenExponent]);
            const int sumCount = limbs[count] != 0 ? count + 1 : count;
            sum.size_ = scaled.size_ < 0 ? -sumCount : sumCount;
            return;
        }
        AddScaledGenerally(sum, scaled, tenExponent, addend, subtract);
    }
    static void Multiply(BigInteger& product, const BigInteger& a, const BigInteger& b);

    // Amounts of up to 57 digits fit three limbs; their products, and their sums at gaps of up
    // to 57 places, take at most six. These are built in fixed passes with no loop, no branch on
    // the operands' lengths and no GMP call, then tested for a trailing decimal zero on the way.
    static constexpr int SHORT_LIMBS = 3;
    static constexpr unsigned int MAX_SHORT_TEN_EXPONENT = 57;
    static bool IsShort(const BigInteger& value) {
        return static_cast<unsigned>(value.size_ + SHORT_LIMBS) <= 2 * SHORT_LIMBS;
    }
    // sum = scaled * 10^tenExponent + addend (or - addend when subtract), negated when negate, both
    // short and non-zero and tenExponent <= MAX_SHORT_TEN_EXPONENT; returns whether the sum is a
    // non-zero multiple of ten. Scaled by ten or more, it can be only when the addend is, which a
    // false addendMayEndInZero rules out (the addend is a normalised mantissa). sum must not be
    // either operand.
    [[gnu::always_inline]] inline static bool AddScaledShort(BigInteger& sum, const BigInteger& scaled,
                                                      unsigned int tenExponent, const BigInteger& addend,
                                                      bool subtract, bool addendMayEndInZero, bool negate);
    // product = a * b, both short and non-zero; the same return.
    [[gnu::always_inline]] inline static bool MultiplyShort(BigInteger& product, const BigInteger& a,
                                                     const BigInteger& b);
    // The sign of |scaled| * 10^tenExponent - |other| (-1, 0 or 1), from the whole product in one
    // pass: scaled short, other non-zero and of up to MAX_COMPARED_LIMBS limbs (the lower of two
    // close amounts has the longer mantissa, a sum the longest) and tenExponent <=
    // MAX_SHORT_TEN_EXPONENT.
    static constexpr int MAX_COMPARED_LIMBS = 2 * SHORT_LIMBS;
    static bool IsComparedShort(const BigInteger& value) {
        return static_cast<unsigned>(value.size_ + MAX_COMPARED_LIMBS) <= 2 * MAX_COMPARED_LIMBS;
    }
    [[gnu::always_inline]] inline static int CompareAbsScaledShort(const BigInteger& scaled, unsigned int tenExponent,
                                                            const BigInteger& other);
    // Truncating division: the quotient takes the sign of a / b, the remainder that of a.
    static void Divide(const BigInteger& a, const BigInteger& b, BigInteger& quotient, BigInteger& remainder);
    // The same by 10^exponent, tabled or worked out.
    static void DivideByPowerOfTen(const BigInteger& a, unsigned int exponent, BigInteger& quotient,
                                   BigInteger& remainder);

    // Compares |a| with |b|.
    static std::strong_ordering CompareAbs(const BigInteger& a, const BigInteger& b) {
        const int an = a.LimbCount();
        const int bn = b.LimbCount();
        if (an != bn)
            return an <=> bn;
        return mpn_cmp(a.Limbs(), b.Limbs(), an) <=> 0;
    }
    // Compares |scaled| * 10^tenExponent with |other| without keeping the product.
    static std::strong_ordering CompareAbsScaled(const BigInteger& scaled, unsigned int tenExponent,
                                                 const BigInteger& other) {
        return CompareAbsScaledSign(scaled, tenExponent, other) <=> 0;
    }
    // The same as -1, 0 or 1, which callers can combine by arithmetic rather than by branches.
    static int CompareAbsScaledSign(const BigInteger& scaled, unsigned int tenExponent, const BigInteger& other) {
        const int count = scaled.LimbCount();
        const int otherCount = other.LimbCount();
        if (count == 0)
            return -(otherCount != 0);
        if (tenExponent < SMALL_TEN_POWERS.size()) {
            // The product has count or count + 1 limbs; beyond that the limb counts decide.
            if (otherCount > count + 1)
                return -1;
            if (otherCount < count)
                return 1;
            // Above its lowest count - 1 limbs the product is top * 10^e plus a carry below 10^e
            // from the limbs under it, so the top limbs alone nearly always decide.
            const mp_limb_t power = SMALL_TEN_POWERS[tenExponent];
            const unsigned __int128 top = static_cast<unsigned __int128>(scaled.Limbs()[count - 1]) * power;
            const mp_limb_t* otherLimbs = other.Limbs();
            // The limb above count - 1 is read at a valid index and masked, not branched on.
            const mp_limb_t above = otherLimbs[otherCount - 1] & (mp_limb_t{0} - (otherCount > count));
            const unsigned __int128 otherTop = (static_cast<unsigned __int128>(above) << 64) | otherLimbs[count - 1];
            const int greater = otherTop < top;
            if (count == 1)
                return greater - (otherTop > top);
            const int less = !greater && otherTop - top >= power;
            if (greater + less != 0)
                return greater - less;
            return CompareWithProduct(scaled.Limbs(), count, power, otherLimbs, otherCount);
        }
        return CompareAbsScaledGenerally(scaled, tenExponent, other);
    }

    BigInteger operator-() const {
        BigInteger result = *this;
        result.Negate();
        return result;
    }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        BigInteger sum;
        Add(sum, a, b, false);
        return sum;
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        BigInteger difference;
        Add(difference, a, b, true);
        return difference;
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        BigInteger product;
        Multiply(product, a, b);
        return product;
    }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        BigInteger quotient;
        BigInteger remainder;
        Divide(a, b, quotient, remainder);
        return quotient;
    }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) {
        BigInteger quotient;
        BigInteger remainder;
        Divide(a, b, quotient, remainder);
        return remainder;
    }
    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        return a.size_ == b.size_ && mpn_cmp(a.Limbs(), b.Limbs(), a.LimbCount()) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        if (a.size_ != b.size_)
            return a.size_ <=> b.size_;
        const int order = mpn_cmp(a.Limbs(), b.Limbs(), a.LimbCount());
        return (a.size_ >= 0 ? order : -order) <=> 0;
    }

private:
    static constexpr int INLINE_LIMBS = 6;
    // Room on the stack for a mantissa scaled by a power of ten in a few passes of one word each.
    static constexpr int SCRATCH_LIMBS = 24;
    static constexpr unsigned int MAX_PASSES_EXPONENT = 4 * 19;

    unsigned int StripDecimalZeros();
    // The first N limbs of a non-zero value of at most INLINE_LIMBS limbs (N no more either),
    // those above its length read as zero. The limbs past the length lie within the
    // value's storage (inline, or a heap block of more), so they may be read and then masked off:
    // a choice would compile to branches on the length, which falls either way among amounts of
    // mixed sizes.
    template <int N>
    void ShortLimbs(mp_limb_t (&words)[N]) const {
        static_assert(N <= INLINE_LIMBS);
        const mp_limb_t* limbs = Limbs();
        const int count = LimbCount();
        const auto& masks = LENGTH_MASKS[static_cast<std::size_t>(count)];
        words[0] = limbs[0];
        for (int i = 1; i < N; ++i)
            words[i] = limbs[i] & masks[static_cast<std::size_t>(i)];
    }
    // Takes the first N limbs, just written through words (this value's Limbs()), as the
    // magnitude with the given sign, endsInZero telling whether it is a multiple of ten.
    template <int N>
    [[gnu::always_inline]] inline bool SetShortResult(const mp_limb_t* words, bool negative, bool endsInZero);
    // AddScaledShort over operands of N limbs and a power of ten of P.
    template <int N, int P>
    [[gnu::always_inline]] inline static bool AddScaledWords(BigInteger& sum, const BigInteger& scaled,
                                                      const mp_limb_t (&power)[P], const BigInteger& addend,
                                                      bool subtract, bool addendMayEndInZero, bool negate);
    // CompareAbsScaledShort with a power of ten of two or three words, out of line.
    static int CompareAbsScaledShortWide(const BigInteger& scaled, unsigned int tenExponent, const BigInteger& other);
    // CompareAbsScaledShort over a scaled operand of N limbs and a power of ten of P.
    template <int N, int P>
    [[gnu::always_inline]] inline static int CompareScaledWords(const BigInteger& scaled, const mp_limb_t (&power)[P],
                                                         const BigInteger& other);
    // 10^tenExponent in two words (tenExponent < 39) or three (tenExponent <= MAX_SHORT_TEN_EXPONENT).
    static void TenPowerWords(unsigned int tenExponent, mp_limb_t (&power)[2]) {
        const unsigned __int128 wide = TEN_POWERS_128[tenExponent];
        power[0] = static_cast<mp_limb_t>(wide);
        power[1] = static_cast<mp_limb_t>(wide >> 64);
    }
    static void TenPowerWords(unsigned int tenExponent, mp_limb_t (&power)[3]) {
        const auto& words = TEN_POWERS_192[tenExponent];
        power[0] = words[0];
        power[1] = words[1];
        power[2] = words[2];
    }
    // Whether the magnitude is a non-zero multiple of ten, without a branch on the digits.
    static bool EndsInDecimalZero(const mp_limb_t* limbs, int count) {
        if (count == 1)
            return limbs[0] % 10 == 0;
        if (count == 0)
            return false;
        // 2^64 is 1 modulo 5, so the sum of the limbs (each carry out added back in) has the
        // remainder of the whole magnitude.
        mp_limb_t sum = 0;
        for (int i = 0; i < count; ++i) {
            const unsigned __int128 wide = static_cast<unsigned __int128>(sum) + limbs[i];
            sum = static_cast<mp_limb_t>(wide) + static_cast<mp_limb_t>(wide >> 64);
        }
        return ((limbs[0] & 1) == 0) & (sum % 5 == 0);
    }
    static void AddScaledGenerally(BigInteger& sum, const BigInteger& scaled, unsigned int tenExponent,
                                   const BigInteger& addend, bool subtract);
    static int CompareAbsScaledGenerally(const BigInteger& scaled, unsigned int tenExponent, const BigInteger& other);
    // sum = x + y of two signed magnitudes (xCount >= 1); sum must not hold either.
    static void AddLimbs(BigInteger& sum, const mp_limb_t* x, int xCount, bool xNegative, const mp_limb_t* y,
                         int yCount, bool yNegative);
    // result = big + small (or big - small, big being the larger) over bigCount >= smallCount
    // limbs; result may be either operand. The few limbs of an amount are added in a loop, without
    // GMP's call and dispatch. The sum returns its carry out.
    static mp_limb_t AddMagnitudes(mp_limb_t* result, const mp_limb_t* big, int bigCount, const mp_limb_t* small,
                                   int smallCount);
    static void SubtractMagnitudes(mp_limb_t* result, const mp_limb_t* big, int bigCount, const mp_limb_t* small,
                                   int smallCount);
    // result = from * word over count limbs; returns the carry out. result may be from. Amounts
    // are a few limbs long, where this loop inlined beats a call into GMP.
    static mp_limb_t MultiplyByWord(mp_limb_t* result, const mp_limb_t* from, int count, mp_limb_t word) {
        mp_limb_t carry = 0;
        for (int i = 0; i < count; ++i) {
            const unsigned __int128 product = static_cast<unsigned __int128>(from[i]) * word + carry;
            result[i] = static_cast<mp_limb_t>(product);
            carry = static_cast<mp_limb_t>(product >> 64);
        }
        return carry;
    }
    // The sign of from * word - other, other having count or count + 1 limbs: one pass that
    // subtracts the product limb by limb and keeps only whether anything was left.
    static int CompareWithProduct(const mp_limb_t* from, int count, mp_limb_t word, const mp_limb_t* other,
                                  int otherCount) {
        mp_limb_t carry = 0;
        mp_limb_t left = 0;
        for (int i = 0; i < count; ++i) {
            const unsigned __int128 product = static_cast<unsigned __int128>(from[i]) * word + carry;
            const auto low = static_cast<mp_limb_t>(product);
            left |= other[i] - low;
            carry = static_cast<mp_limb_t>(product >> 64) + (other[i] < low);
        }
        // other - product = (otherTop - carry) * 2^(64 count) + (the limbs left, read as a number).
        const mp_limb_t otherTop = otherCount > count ? other[count] : 0;
        if (carry != otherTop)
            return carry > otherTop ? 1 : -1;
        return -(left != 0);
    }
    // Whether ScaleByTen may build count limbs times 10^tenExponent in SCRATCH_LIMBS.
    static bool FitsScratch(int count, unsigned int tenExponent) {
        return tenExponent <= MAX_PASSES_EXPONENT &&
               count + static_cast<int>(tenExponent / 19) + 1 <= SCRATCH_LIMBS;
    }
    // result = from * 10^tenExponent (tenExponent >= 1) in passes of at most 10^19; returns the
    // limb count. from's top limb is not zero.
    static int ScaleByTen(mp_limb_t* result, const mp_limb_t* from, int count, unsigned int tenExponent) {
        const mp_limb_t* source = from;
        do {
            const unsigned int step = tenExponent > 19 ? 19 : tenExponent;
            tenExponent -= step;
            const mp_limb_t carry = MultiplyByWord(result, source, count, SMALL_TEN_POWERS[step]);
            result[count] = carry;
            count += carry != 0 ? 1 : 0;
            source = result;
        } while (tenExponent > 0);
        return count;
    }
    static BigInteger FromMpz(mpz_srcptr value);
    // A read-only GMP view of this value, valid while the value is unchanged.
    mpz_srcptr View(mpz_t scratch) const { return mpz_roinit_n(scratch, Limbs(), size_); }
    // 10^0 .. 10^38: the powers of ten that fit two 64-bit words.
    static constexpr std::array<unsigned __int128, 39> TEN_POWERS_128 = [] {
        std::array<unsigned __int128, 39> powers{};
        unsigned __int128 power = 1;
        for (auto& element : powers) {
            element = power;
            power *= 10;
        }
        return powers;
    }();

    // Row n keeps the first n of a value's limbs and clears the rest of its inline room.
    static constexpr std::array<std::array<mp_limb_t, INLINE_LIMBS>, INLINE_LIMBS + 1> LENGTH_MASKS = [] {
        std::array<std::array<mp_limb_t, INLINE_LIMBS>, INLINE_LIMBS + 1> masks{};
        for (std::size_t count = 0; count < masks.size(); ++count)
            for (std::size_t i = 0; i < count; ++i)
                masks[count][i] = ~mp_limb_t{0};
        return masks;
    }();
    // 10^0 .. 10^57: the powers of ten that fit three 64-bit words.
    static constexpr std::array<std::array<mp_limb_t, 3>, MAX_SHORT_TEN_EXPONENT + 1> TEN_POWERS_192 = [] {
        std::array<std::array<mp_limb_t, 3>, MAX_SHORT_TEN_EXPONENT + 1> powers{};
        std::array<mp_limb_t, 3> power{1, 0, 0};
        for (auto& element : powers) {
            element = power;
            mp_limb_t carry = 0;
            for (auto& word : power) {
                const unsigned __int128 product = static_cast<unsigned __int128>(word) * 10 + carry;
                word = static_cast<mp_limb_t>(product);
                carry = static_cast<mp_limb_t>(product >> 64);
            }
        }
        return powers;
    }();

    void SetWords(const mp_limb_t (&words)[3], bool negative) {
        Release();
        inline_[0] = words[0];
        inline_[1] = words[1];
        inline_[2] = words[2];
        SetSize(3, negative);
    }
    void SetWord(unsigned __int128 magnitude, bool negative) {
        Release();
        inline_[0] = static_cast<mp_limb_t>(magnitude);
        inline_[1] = static_cast<mp_limb_t>(magnitude >> 64);
        SetSize(2, negative);
    }

    int LimbCount() const { return size_ < 0 ? -size_ : size_; }
    bool OnHeap() const { return capacity_ > INLINE_LIMBS; }
    mp_limb_t* Limbs() { return OnHeap() ? heap_ : inline_; }
    const mp_limb_t* Limbs() const { return OnHeap() ? heap_ : inline_; }
    // Room for at least limbs limbs; the current limbs are kept.
    void Reserve(int limbs) {
        if (limbs > capacity_)
            Grow(limbs);
    }
    void Grow(int limbs);
    // Sets the size from a limb count that may include leading zero limbs.
    void SetSize(int limbs, bool negative) {
        const mp_limb_t* data = Limbs();
        while (limbs > 0 && data[limbs - 1] == 0)
            --limbs;
        size_ = negative ? -limbs : limbs;
    }
    void Release() {
        if (OnHeap())
            delete[] heap_;
        capacity_ = INLINE_LIMBS;
    }
    void CopyFrom(const BigInteger& other) {
        const int n = other.LimbCount();
        if (n > capacity_) {
            // The old limbs are not wanted: drop them before growing, so nothing copies them.
            size_ = 0;
            Release();
            Reserve(n);
        }
        CopyLimbs(Limbs(), other.Limbs(), n);
        size_ = other.size_;
    }
    void MoveFrom(BigInteger& other) {
        size_ = other.size_;
        if (other.OnHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            other.capacity_ = INLINE_LIMBS;
        } else {
            capacity_ = INLINE_LIMBS;
            CopyInlineLimbs(inline_, other.inline_, LimbCount());
        }
        other.size_ = 0;
    }
    // Limb by limb, up to the inline size: limbs GMP has just stored one at a time are read
    // straight from the store buffer, where a wider copy would stall until they reach the cache.
    static void CopyLimbs(mp_limb_t* to, const mp_limb_t* from, int count) {
        if (count > INLINE_LIMBS)
            CopyLongLimbs(to, from, count);
        else
            CopyInlineLimbs(to, from, count);
    }
    static void CopyInlineLimbs(mp_limb_t* to, const mp_limb_t* from, int count) {
        switch (count) {
        case 6: to[5] = from[5]; [[fallthrough]];
        case 5: to[4] = from[4]; [[fallthrough]];
        case 4: to[3] = from[3]; [[fallthrough]];
        case 3: to[2] = from[2]; [[fallthrough]];
        case 2: to[1] = from[1]; [[fallthrough]];
        case 1: to[0] = from[0]; [[fallthrough]];
        default: break;
        }
    }

    static void CopyLongLimbs(mp_limb_t* to, const mp_limb_t* from, int count);

    // Signed limb count, as GMP keeps it: the sign of the value, |size_| limbs in use.
    int size_ = 0;
    int capacity_ = INLINE_LIMBS;
    union {
        mp_limb_t inline_[INLINE_LIMBS]{};
        mp_limb_t* heap_;
    };
};

// The fixed passes of short sums and products, inline so that a whole amount operation compiles
// into one function.
template <int N>
bool BigInteger::SetShortResult(const mp_limb_t* words, bool negative, bool endsInZero) {
    // Every value has room for INLINE_LIMBS limbs, so a short result needs no reserve.
    static_assert(N <= INLINE_LIMBS);
    const int count = BigIntegerShortPasses::CountWords<N>(words);
    size_ = negative ? -count : count;
    return (count != 0) & endsInZero;
}

template <int N, int P>
bool BigInteger::AddScaledWords(BigInteger& sum, const BigInteger& scaled, const mp_limb_t (&power)[P],
                                const BigInteger& addend, bool subtract, bool addendMayEndInZero, bool negate) {
    mp_limb_t a[N];
    mp_limb_t b[N];
    scaled.ShortLimbs(a);
    addend.ShortLimbs(b);
    // Below 2^(64 N) each, a * power + b stays below 2^(64 (N + P)): no word for a carry out.
    mp_limb_t* words = sum.Limbs();
    BigIntegerShortPasses::Multiply(words, a, power);
    const bool negative = scaled.size_ < 0;
    const bool sameSign = negative == ((addend.size_ < 0) != subtract);
    // A borrow out means b was the larger. Scaled by a power of ten, the higher amount nearly
    // always is the larger, so the negation is rare and kept off the common path.
    bool borrow = false;
    if (sameSign) {
        BigIntegerShortPasses::AddInto<N + P>(words, b);
    } else {
        borrow = BigIntegerShortPasses::SubtractFrom<N + P>(words, b) != 0;
        if (borrow) [[unlikely]]
            BigIntegerShortPasses::Negate<N + P>(words);
    }
    // Scaled by ten or more, a * power ends in a zero: the result's last digit is b's, so the
    // test reads b's few words instead of the result's, and only when b may end in a zero.
    const bool endsInZero = power[0] == 1 ? BigIntegerShortPasses::DivisibleByTen<N + P>(words)
                                          : addendMayEndInZero && BigIntegerShortPasses::DivisibleByTen<N>(b);
    return sum.SetShortResult<N + P>(words, (negative != borrow) != negate, endsInZero);
}

inline bool BigInteger::AddScaledShort(BigInteger& sum, const BigInteger& scaled, unsigned int tenExponent,
                                       const BigInteger& addend, bool subtract, bool addendMayEndInZero, bool negate) {
    // Amounts read from doubles take one limb: their sums take three words, not five. Gaps of
    // more than 38 places are rare, so the wider power costs the common sums nothing.
    const bool oneLimb = (scaled.LimbCount() | addend.LimbCount()) <= 1;
    if (tenExponent < TEN_POWERS_128.size()) [[likely]] {
        mp_limb_t power[2];
        TenPowerWords(tenExponent, power);
        return oneLimb
                   ? AddScaledWords<1, 2>(sum, scaled, power, addend, subtract, addendMayEndInZero, negate)
                   : AddScaledWords<SHORT_LIMBS, 2>(sum, scaled, power, addend, subtract, addendMayEndInZero, negate);
    }
    mp_limb_t power[3];
    TenPowerWords(tenExponent, power);
    return oneLimb ? AddScaledWords<1, 3>(sum, scaled, power, addend, subtract, addendMayEndInZero, negate)
                   : AddScaledWords<SHORT_LIMBS, 3>(sum, scaled, power, addend, subtract, addendMayEndInZero, negate);
}

inline bool BigInteger::MultiplyShort(BigInteger& product, const BigInteger& a, const BigInteger& b) {
    const bool negative = (a.size_ < 0) != (b.size_ < 0);
    mp_limb_t* words = product.Limbs();
    if ((a.LimbCount() | b.LimbCount()) <= 1) {
        const mp_limb_t x[1] = {a.Limbs()[0]};
        const mp_limb_t y[1] = {b.Limbs()[0]};
        BigIntegerShortPasses::Multiply(words, x, y);
        return product.SetShortResult<2>(words, negative, BigIntegerShortPasses::DivisibleByTen<2>(words));
    }
    mp_limb_t x[SHORT_LIMBS];
    mp_limb_t y[SHORT_LIMBS];
    a.ShortLimbs(x);
    b.ShortLimbs(y);
    BigIntegerShortPasses::Multiply(words, x, y);
    return product.SetShortResult<2 * SHORT_LIMBS>(words, negative,
                                                   BigIntegerShortPasses::DivisibleByTen<2 * SHORT_LIMBS>(words));
}

template <int N, int P>
int BigInteger::CompareScaledWords(const BigInteger& scaled, const mp_limb_t (&power)[P], const BigInteger& other) {
    // The product takes at most K words: an other of more is the larger, whatever its words.
    constexpr int K = N + P;
    mp_limb_t a[N];
    mp_limb_t b[K];
    scaled.ShortLimbs(a);
    other.ShortLimbs(b);
    mp_limb_t product[K];
    BigIntegerShortPasses::Multiply(product, a, power);
    const int order = BigIntegerShortPasses::CompareWords<K>(product, b);
    return other.LimbCount() > K ? -1 : order;
}

inline int BigInteger::CompareAbsScaledShort(const BigInteger& scaled, unsigned int tenExponent,
                                             const BigInteger& other) {
    // Close amounts mostly lie within 19 places of each other: the power then takes one word.
    if (tenExponent < SMALL_TEN_POWERS.size()) [[likely]] {
        const mp_limb_t power[1] = {SMALL_TEN_POWERS[tenExponent]};
        return scaled.LimbCount() <= 1 ? CompareScaledWords<1, 1>(scaled, power, other)
                                       : CompareScaledWords<SHORT_LIMBS, 1>(scaled, power, other);
    }
    return CompareAbsScaledShortWide(scaled, tenExponent, other);
}
