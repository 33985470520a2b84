/*
 * Implements signed integers of arbitrary length over GMP limbs: conversions, decimal digit
 * queries, and arithmetic with scaling by powers of ten. A value is a signed limb count plus its
 * limbs, lowest first, and results are trimmed so that the top limb in use is not zero;
 * comparisons, bit lengths and digit counts rely on this. The arithmetic picks a path by operand
 * length: one-word sums, then short loops or stack buffers, then general GMP calls. Room has to be
 * reserved before the limb pointer is taken, because growing replaces the storage.
 */
#include "Source/lib/BigInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmpxx.h>

namespace {

std::overflow_error DoesNotFit(const BigInteger& value, const char* type) {
    return std::overflow_error("BigInteger: " + value.ToString() + " does not fit " + type);
}

}  // namespace

BigInteger::BigInteger(double value) {
    if (!std::isfinite(value))
        throw std::overflow_error("BigInteger: cannot convert NaN or infinity to an integer");
    const double magnitude = std::fabs(std::trunc(value));
    // Below 2^64 the truncated value fits one limb exactly. For -0.5 the magnitude is 0, and
    // SetSize then drops the limb and the sign with it.
    if (magnitude < 18446744073709551616.0) {
        inline_[0] = static_cast<std::uint64_t>(magnitude);
        SetSize(1, value < 0);
        return;
    }
    // A whole double of 2^64 or more is its 53-bit significand shifted left.
    int binaryExponent = 0;
    // frexp gives a fraction in [0.5, 1), so scaling it by 2^53 yields a whole number with no bits
    // lost. For 2^64 the fraction is 0.5 and the exponent 65: the significand is 2^52 and the
    // shift 12, which leaves limb 0 zero and puts 1 in limb 1.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binaryExponent), 53));
    const int shift = binaryExponent - 53;
    const int wholeLimbs = shift / 64;
    const int bits = shift % 64;
    Reserve(wholeLimbs + 2);
    mp_limb_t* limbs = Limbs();
    std::fill(limbs, limbs + wholeLimbs, 0);
    limbs[wholeLimbs] = significand << bits;
    // Shifting a 64-bit word by 64 is undefined, so a shift by whole limbs is handled apart:
    // nothing spills into the next limb then.
    limbs[wholeLimbs + 1] = bits == 0 ? 0 : significand >> (64 - bits);
    SetSize(wholeLimbs + 2, value < 0);
}

void BigInteger::CopyLongLimbs(mp_limb_t* to, const mp_limb_t* from, int count) {
    std::copy_n(from, count, to);
}

void BigInteger::Grow(int limbs) {
    // Growing by at least half keeps repeated small extensions from reallocating at each step: 6
    // limbs asked to hold 7 become 9.
    const int capacity = std::max(limbs, capacity_ + capacity_ / 2);
    auto* fresh = new mp_limb_t[static_cast<std::size_t>(capacity)];
    // The limbs must be copied out before heap_ is assigned, because the pointer shares its
    // storage with the inline limbs. The allocation comes before any change, so if it throws the
    // value is still whole.
    if (size_ != 0)
        std::memcpy(fresh, Limbs(), static_cast<std::size_t>(LimbCount()) * sizeof(mp_limb_t));
    Release();
    heap_ = fresh;
    capacity_ = capacity;
}

BigInteger BigInteger::FromMpz(mpz_srcptr value) {
    BigInteger result;
    const int count = static_cast<int>(mpz_size(value));
    result.Reserve(count);
    if (count > 0)
        std::memcpy(result.Limbs(), mpz_limbs_read(value), static_cast<std::size_t>(count) * sizeof(mp_limb_t));
    // mpz_size counts no leading zero limbs, so the size can be set directly without trimming.
    result.size_ = mpz_sgn(value) < 0 ? -count : count;
    return result;
}

BigInteger BigInteger::Parse(std::string_view decimal) {
    // A lone "-" has size 1 and start 1, so the size test rejects it just as it rejects empty
    // text. Checking the characters here matters because GMP's own parser also accepts white
    // space.
    const std::size_t start = !decimal.empty() && decimal.front() == '-' ? 1 : 0;
    if (decimal.size() == start ||
        !std::all_of(decimal.begin() + static_cast<long>(start), decimal.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("BigInteger: not a decimal integer: " + std::string(decimal));
    const mpz_class value(std::string(decimal), 10);
    return FromMpz(value.get_mpz_t());
}

std::string BigInteger::ToString() const {
    mpz_t scratch;
    const mpz_srcptr view = View(scratch);
    // The two extra characters hold a minus sign and the terminating null. The digit estimate can
    // be one too high, so the text is cut back to its real length afterwards.
    std::string text(mpz_sizeinbase(view, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, view);
    text.resize(std::strlen(text.c_str()));
    return text;
}

namespace {
std::vector<std::uint8_t> MagnitudeBytes(mpz_srcptr magnitude) {
    // For zero GMP reports one binary digit, so one byte is allocated; the export is skipped,
    // count stays 0 and the result is empty. Both callers test for that empty vector. The export
    // ignores the sign and writes the least significant byte first.
    std::vector<std::uint8_t> bytes((mpz_sizeinbase(magnitude, 2) + 7) / 8);
    std::size_t count = 0;
    if (mpz_sgn(magnitude) != 0)
        mpz_export(bytes.data(), &count, -1, 1, 0, 0, magnitude);
    bytes.resize(count);
    return bytes;
}
}  // namespace

std::vector<std::uint8_t> BigInteger::ToLittleEndianTwosComplement() const {
    mpz_t scratch;
    if (size_ >= 0) {
        std::vector<std::uint8_t> bytes = MagnitudeBytes(View(scratch));
        // A set top bit would read back as negative, so a zero byte follows it: 127 is 7F, but 128
        // is 80 00. Zero arrives as no bytes and becomes 00.
        if (bytes.empty() || (bytes.back() & 0x80) != 0)
            bytes.push_back(0);
        return bytes;
    }
    // -x in two's complement is the complement of x - 1.
    const BigInteger belowMagnitude = -*this - BigInteger(1);
    std::vector<std::uint8_t> bytes = MagnitudeBytes(belowMagnitude.View(scratch));
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(~byte);
    // Here the top bit must be set. For -128, x - 1 is 7F and inverts to 80, which is enough; for
    // -129, 80 inverts to 7F and needs FF after it. For -1 there are no bytes to invert, so FF is
    // the whole result.
    if (bytes.empty() || (bytes.back() & 0x80) == 0)
        bytes.push_back(0xFF);
    return bytes;
}

std::size_t BigInteger::LittleEndianTwosComplementSize() const {
    // One bit beyond the magnitude is needed for the sign: 127 has 7 bits and takes 1 byte, 128
    // has 8 and takes 2.
    if (size_ >= 0)
        return BitLength() / 8 + 1;
    // -x takes the bytes of x - 1 (inverted) and one more whenever their top bit is set; x - 1 is
    // one bit shorter than x exactly when x is a power of two.
    const mp_limb_t* limbs = Limbs();
    const int n = LimbCount();
    // Clearing the lowest set bit leaves zero when the top limb has a single bit. The limbs below
    // must then all be zero, and the loop stops at the first one that is not.
    bool powerOfTwo = (limbs[n - 1] & (limbs[n - 1] - 1)) == 0;
    for (int i = 0; i < n - 1 && powerOfTwo; ++i)
        powerOfTwo = limbs[i] == 0;
    // For -128 the bit length 8 drops to 7 and gives 1 byte; -129 also has 8 bits but is no power
    // of two, so it takes 2.
    return (BitLength() - (powerOfTwo ? 1 : 0)) / 8 + 1;
}

// The caller must provide LittleEndianTwosComplementSize() bytes at out; exactly that many are
// written.
void BigInteger::WriteLittleEndianTwosComplement(std::uint8_t* out) const {
    const std::size_t length = LittleEndianTwosComplementSize();
    const mp_limb_t* limbs = Limbs();
    const auto available = static_cast<std::size_t>(LimbCount()) * 8;
    const auto byteAt = [&](std::size_t j) {
        // The sign byte can lie past the last limb: 2^63 fills its limb but takes 9 bytes, and the
        // ninth reads as zero here.
        return j < available ? static_cast<std::uint8_t>(limbs[j / 8] >> (8 * (j % 8))) : std::uint8_t{0};
    };
    if (size_ >= 0) {
        for (std::size_t j = 0; j < length; ++j)
            out[j] = byteAt(j);
        return;
    }
    // -x modulo 2^(8 length): every byte inverted, plus one carried up from the bottom.
    unsigned carry = 1;
    for (std::size_t j = 0; j < length; ++j) {
        const unsigned byte = (~static_cast<unsigned>(byteAt(j)) & 0xFFu) + carry;
        out[j] = static_cast<std::uint8_t>(byte);
        carry = byte >> 8;
    }
}

BigInteger BigInteger::FromLittleEndianTwosComplement(std::span<const std::uint8_t> bytes) {
    BigInteger result;
    if (bytes.empty())
        return result;
    // Keeps the limb count well inside an int, so the narrowing below cannot overflow.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2) * 8)
        throw std::overflow_error("BigInteger: " + std::to_string(bytes.size()) + " bytes are too long for a value");
    // The bytes straight into limbs, the last one filled out with copies of the sign bit, so the
    // read makes no allocation for any mantissa that fits inline.
    const bool negative = (bytes.back() & 0x80) != 0;
    const int count = static_cast<int>((bytes.size() + 7) / 8);
    result.Reserve(count);
    mp_limb_t* limbs = result.Limbs();
    const mp_limb_t fill = negative ? ~mp_limb_t{0} : 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t start = static_cast<std::size_t>(i) * 8;
        const std::size_t available = std::min<std::size_t>(8, bytes.size() - start);
        // A full limb takes all its bits from the input, and shifting fill by 64 would be
        // undefined. For the single byte FF, fill supplies the upper 56 bits, the limb is all
        // ones, and the negation below turns it into magnitude 1.
        mp_limb_t limb = available == 8 ? 0 : fill << (8 * available);
        for (std::size_t j = 0; j < available; ++j)
            limb |= static_cast<mp_limb_t>(bytes[start + j]) << (8 * j);
        limbs[i] = limb;
    }
    if (negative) {
        // -x in two's complement is the complement of x - 1: complement, then add one.
        mp_limb_t carry = 1;
        // The sign bit is set in the input, so the limbs are not all zero and adding one cannot
        // carry out of the top limb. Eight bytes holding the lowest 64-bit value come out as
        // magnitude 2^63, still in one limb.
        for (int i = 0; i < count; ++i)
            limbs[i] = BigIntegerShortPasses::AddWithCarry(~limbs[i], 0, carry);
    }
    // Input with more sign bytes than it needs leaves zero limbs at the top; SetSize trims them,
    // so such input yields the same value as the shortest form.
    result.SetSize(count, negative);
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned int exponent) {
    mpz_t scratch;
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.View(scratch), exponent);
    return FromMpz(result.get_mpz_t());
}

BigInteger BigInteger::PowerOfTen(unsigned int exponent) {
    // Three tiers by size: exponents up to 19 come from the one-word table, those up to 320 are
    // copied from the shared table, and larger ones are computed afresh on each call.
    if (exponent < SMALL_TEN_POWERS.size())
        return BigInteger(SMALL_TEN_POWERS[exponent]);
    if (exponent <= MAX_TABLED_TEN_POWER)
        return TabledPowerOfTen(exponent);
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return FromMpz(result.get_mpz_t());
}

const BigInteger& BigInteger::TabledPowerOfTen(unsigned int exponent) {
    // Built by the first caller under the language's own once-only initialisation, then only read.
    static const std::vector<BigInteger> powers = [] {
        std::vector<BigInteger> table;
        table.reserve(MAX_TABLED_TEN_POWER + 1);
        table.emplace_back(1);
        for (unsigned int k = 1; k <= MAX_TABLED_TEN_POWER; ++k) {
            BigInteger next = table.back();
            next.MultiplyByPowerOfTen(1);
            table.push_back(std::move(next));
        }
        return table;
    }();
    // The index is not checked here: a larger exponent has to go through PowerOfTen, which
    // computes it.
    return powers[exponent];
}

BigInteger::operator double() const {
    const int n = LimbCount();
    if (n <= 1) {
        const double magnitude = n == 0 ? 0.0 : static_cast<double>(Limbs()[0]);
        return size_ < 0 ? -magnitude : magnitude;
    }
    // The top 64 bits, and whether anything below them is set, decide the rounding.
    const mp_limb_t* limbs = Limbs();
    // Shifting out the leading zeros puts the highest set bit at bit 63, filling the gap from the
    // next limb. The case of no leading zeros is kept apart because a shift by 64 is undefined.
    const int leading = std::countl_zero(limbs[n - 1]);
    const mp_limb_t next = limbs[n - 2];
    const std::uint64_t top = leading == 0 ? limbs[n - 1] : (limbs[n - 1] << leading) | (next >> (64 - leading));
    // Sticky records whether any bit under the top 64 is set. It separates an exact tie from a
    // value just above one, and the scan ends at the first non-zero limb.
    bool sticky = (leading == 0 ? next : next << leading) != 0;
    for (int i = 0; i < n - 2 && !sticky; ++i)
        sticky = limbs[i] != 0;
    // The upper 53 bits are kept and the lower 11 decide the rounding. For 2^64 + 2^11 they are
    // exactly half with nothing below, and the significand is even, so it stays 2^64; one more
    // sets sticky and rounds up to 2^64 + 4096.
    std::uint64_t significand = top >> 11;
    const std::uint64_t rest = top & 0x7FF;
    constexpr std::uint64_t half = 0x400;
    if (rest > half || (rest == half && (sticky || (significand & 1) != 0)))
        ++significand;
    const long shift = static_cast<long>(BitLength()) - 53;
    // Testing the shift first keeps a huge bit length from being narrowed to int. Shifts within
    // the limit that still exceed the range become infinity in ldexp itself.
    const double magnitude = shift > std::numeric_limits<double>::max_exponent
                                 ? std::numeric_limits<double>::infinity()
                                 : std::ldexp(static_cast<double>(significand), static_cast<int>(shift));
    return size_ < 0 ? -magnitude : magnitude;
}

int BigInteger::ToInt32() const {
    std::uint64_t magnitude = 0;
    // A negative int reaches one further than a positive one. The negation is done in 64 bits
    // because 2147483648 itself does not fit an int.
    const std::uint64_t limit = size_ < 0 ? 2147483648ull : 2147483647ull;
    if (!TryGetAbsUInt64(magnitude) || magnitude > limit)
        throw DoesNotFit(*this, "a 32-bit int");
    return size_ < 0 ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

unsigned int BigInteger::ToUInt32() const {
    std::uint64_t magnitude = 0;
    if (size_ < 0 || !TryGetAbsUInt64(magnitude) || magnitude > 4294967295ull)
        throw DoesNotFit(*this, "a 32-bit unsigned int");
    return static_cast<unsigned int>(magnitude);
}

BigInteger BigInteger::Abs() const {
    BigInteger result = *this;
    result.size_ = LimbCount();
    return result;
}

std::uint64_t BigInteger::LeadingDecimalDigits(unsigned int count, std::size_t digits, bool& more) const {
    more = false;
    if (size_ == 0)
        return 0;
    const mp_limb_t* limbs = Limbs();
    // With no digits to cut, the value is padded with zeros: 42 asked for 5 digits gives 42000.
    // The result stays below 10^19, so the single-word product cannot overflow.
    if (digits <= count)
        return limbs[0] * SMALL_TEN_POWERS[count - digits];
    const auto cut = static_cast<unsigned int>(digits - count);
    const int n = LimbCount();
    // A limb holds at most 20 digits, so one limb cuts at most 19 of them.
    if (n == 1) {
        // Asking 12345 for 3 digits cuts 2: the division by 100 returns 123, and the remainder 45
        // sets more.
        const mp_limb_t power = SMALL_TEN_POWERS[cut];
        more = limbs[0] % power != 0;
        return limbs[0] / power;
    }
    // One pass of division by a single word, on the stack. The quotient has at most count digits,
    // so its lowest limb holds all of it and the others are zero.
    if (cut < SMALL_TEN_POWERS.size() && n <= SCRATCH_LIMBS) {
        mp_limb_t quotient[SCRATCH_LIMBS];
        more = mpn_divrem_1(quotient, 0, limbs, n, SMALL_TEN_POWERS[cut]) != 0;
        return quotient[0];
    }
    BigInteger quotient;
    BigInteger remainder;
    DivideByPowerOfTen(*this, cut, quotient, remainder);
    more = !remainder.IsZero();
    // |quotient| < 10^count: one limb.
    return quotient.Limbs()[0];
}

unsigned __int128 BigInteger::DecimalDigitsAfter(unsigned int skip, unsigned int count, std::size_t digits,
                                                 bool& more) const {
    more = false;
    // For 12345 with skip 1 and count 3, end is 4: the window is 1234, the dropped 5 sets more,
    // and the remainder by 1000 is 234. For 12 the window is padded to 1200 and the result is 200.
    const std::size_t end = std::size_t{skip} + count;
    // The first end digits, then the last count of them. Truncating division leaves each
    // remainder the magnitude's, so the sign needs no pass of its own.
    BigInteger window;
    if (digits <= end) {
        window = *this;
        window.MultiplyByPowerOfTen(static_cast<unsigned int>(end - digits));
    } else {
        BigInteger dropped;
        DivideByPowerOfTen(*this, static_cast<unsigned int>(digits - end), window, dropped);
        more = !dropped.IsZero();
    }
    BigInteger leading;
    BigInteger kept;
    Divide(window, TabledPowerOfTen(count), leading, kept);
    // |kept| < 10^38: at most two limbs.
    const mp_limb_t* limbs = kept.Limbs();
    const int n = kept.LimbCount();
    // A limb is read only if the remainder has it, so a remainder of zero gives 0.
    return (n > 1 ? static_cast<unsigned __int128>(limbs[1]) << 64 : 0) | (n > 0 ? limbs[0] : 0);
}

void BigInteger::DivideByPowerOfTen(const BigInteger& a, unsigned int exponent, BigInteger& quotient,
                                    BigInteger& remainder) {
    // The tabled power is used by reference and saves the copy PowerOfTen would return. Beyond the
    // table, the temporary lives until Divide returns.
    if (exponent <= MAX_TABLED_TEN_POWER)
        Divide(a, TabledPowerOfTen(exponent), quotient, remainder);
    else
        Divide(a, PowerOfTen(exponent), quotient, remainder);
}

std::size_t BigInteger::DecimalDigitCount() const {
    std::uint64_t small = 0;
    if (TryGetAbsUInt64(small)) {
        // 1233 / 4096 is just below log10(2): the bit width gives the count or one less, and one
        // comparison tells which, with no loop whose exit the predictor would miss. Setting the
        // lowest bit counts 0 as one digit and moves no value across a power of ten.
        const std::uint64_t counted = small | 1;
        // 999 and 1000 both have 10 bits, and 12330 >> 12 is 3. 999 is below 10^3, so it has 3
        // digits; 1000, counted as 1001, is not, so it has 4. At 64 bits the guess is 19, the last
        // index of the table.
        const auto guess = static_cast<std::size_t>(std::bit_width(counted) * 1233 >> 12);
        return guess + static_cast<std::size_t>(counted >= SMALL_TEN_POWERS[guess]);
    }
    // GMP's estimate is exact or one too high.
    mpz_t scratch;
    const std::size_t estimate = mpn_sizeinbase(Limbs(), LimbCount(), 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, estimate - 1);
    // The value has the estimated number of digits exactly when it reaches 10^(estimate - 1). If
    // the estimate is 21 for a number below 10^20, the comparison brings it down to 20.
    return mpz_cmpabs(View(scratch), power.get_mpz_t()) < 0 ? estimate - 1 : estimate;
}

bool BigInteger::IsPowerOfTen() const {
    if (size_ == 0)
        return false;
    // Without a trailing zero the only power of ten is 10^0, so the magnitude must be 1. Otherwise
    // the zeros are stripped from a copy, and 1 has to remain, as it does for 1000 but not for
    // 1200.
    if (!EndsInDecimalZero(Limbs(), LimbCount()))
        return LimbCount() == 1 && Limbs()[0] == 1;
    BigInteger stripped = Abs();
    stripped.StripTrailingDecimalZeros();
    return stripped == BigInteger(1);
}

std::size_t BigInteger::Hash() const {
    // The seed is 0, 1 or 2 by sign, so a value and its negation start apart. Only the limbs in
    // use are mixed in, so equal values hash alike whether stored inline or on the heap.
    std::size_t hash = static_cast<std::size_t>(Sign() + 1);
    const mp_limb_t* limbs = Limbs();
    for (int i = 0; i < LimbCount(); ++i)
        hash = hash * 1000003u ^ std::hash<mp_limb_t>{}(limbs[i]);
    return hash;
}

void BigInteger::MultiplyByPowerOfTen(unsigned int exponent) {
    if (size_ == 0 || exponent == 0)
        return;
    if (exponent >= SMALL_TEN_POWERS.size()) {
        // Multiply may not write into an operand, so the product is built apart and then moved in.
        BigInteger product;
        if (exponent <= MAX_TABLED_TEN_POWER)
            Multiply(product, *this, TabledPowerOfTen(exponent));
        else
            Multiply(product, *this, PowerOfTen(exponent));
        *this = std::move(product);
        return;
    }
    const int n = LimbCount();
    // The extra limb takes the carry out of the multiplication. Reserve may replace the storage,
    // so the pointer is taken after it; SetSize drops the limb again if the carry was zero.
    Reserve(n + 1);
    mp_limb_t* limbs = Limbs();
    limbs[n] = mpn_mul_1(limbs, limbs, n, SMALL_TEN_POWERS[exponent]);
    SetSize(n + 1, size_ < 0);
}

// Requires a non-zero value already known to end in a decimal zero, which
// StripTrailingDecimalZeros tests first. On zero, the one-word loop below would not end.
unsigned int BigInteger::StripDecimalZeros() {
    const bool negative = size_ < 0;
    mp_limb_t* limbs = Limbs();
    unsigned int count = 0;
    if (LimbCount() == 1) {
        mp_limb_t word = limbs[0];
        while (word % 10 == 0) {
            word /= 10;
            ++count;
        }
        // The quotient is still non-zero and in one limb, so size_ and its sign stay right: -1200
        // becomes -12 and 2 is returned.
        limbs[0] = word;
        return count;
    }
    if (LimbCount() <= INLINE_LIMBS) {
        // Short results, products mostly, rarely end in more than a zero or two: one exact
        // division by ten a zero, with no GMP call.
        do {
            BigIntegerShortPasses::DivideExactlyByTen(limbs, LimbCount());
            // Division can empty the top limb, so the length is trimmed before the next pass reads
            // it. The sign was saved at the start because SetSize rewrites it.
            SetSize(LimbCount(), negative);
            ++count;
        } while (EndsInDecimalZero(limbs, LimbCount()));
        return count;
    }
    // Nineteen zeros at a time first, so a long run of zeros costs few passes.
    constexpr std::uint64_t chunk = SMALL_TEN_POWERS[19];
    // A value with 45 trailing zeros takes two passes here and seven single ones below. The value
    // is not zero, so the loop ends at the latest once it falls below the chunk.
    while (mpn_mod_1(limbs, LimbCount(), chunk) == 0) {
        mpn_divrem_1(limbs, 0, limbs, LimbCount(), chunk);
        SetSize(LimbCount(), negative);
        count += 19;
    }
    while (EndsInDecimalZero(limbs, LimbCount())) {
        mpn_divrem_1(limbs, 0, limbs, LimbCount(), 10);
        SetSize(LimbCount(), negative);
        ++count;
    }
    return count;
}

void BigInteger::Add(BigInteger& sum, const BigInteger& a, const BigInteger& b, bool subtract) {
    const bool aNegative = a.size_ < 0;
    // Subtracting b is adding it with its sign flipped, so from here on only signed addition is
    // needed.
    const bool bNegative = (b.size_ < 0) != subtract;
    if (b.size_ == 0) {
        sum = a;
        return;
    }
    if (a.size_ == 0) {
        sum = b;
        // For 0 - b the copy brings b's own sign, so the size is set again with the effective one.
        sum.size_ = bNegative ? -b.LimbCount() : b.LimbCount();
        return;
    }
    AddLimbs(sum, a.Limbs(), a.LimbCount(), aNegative, b.Limbs(), b.LimbCount(), bNegative);
}

void BigInteger::AddLimbs(BigInteger& sum, const mp_limb_t* x, int xCount, bool xNegative, const mp_limb_t* y,
                          int yCount, bool yNegative) {
    if (yCount == 0) {
        sum.Reserve(xCount);
        CopyLimbs(sum.Limbs(), x, xCount);
        sum.size_ = xNegative ? -xCount : xCount;
        return;
    }
    // One-word operands skip the ordering and the loops. A sum can need a 65th bit, which the
    // two-word setter keeps; equal magnitudes of opposite sign give 0, trimmed to size zero and so
    // without a sign.
    if (xCount == 1 && yCount == 1) {
        if (xNegative == yNegative)
            sum.SetWord(static_cast<unsigned __int128>(x[0]) + y[0], xNegative);
        else if (x[0] >= y[0])
            sum.SetWord(x[0] - y[0], xNegative);
        else
            sum.SetWord(y[0] - x[0], yNegative);
        return;
    }
    // Order the magnitudes so the larger one comes first.
    const bool xFirst = xCount != yCount ? xCount > yCount : mpn_cmp(x, y, xCount) >= 0;
    const mp_limb_t* big = xFirst ? x : y;
    const mp_limb_t* small = xFirst ? y : x;
    const int bigCount = xFirst ? xCount : yCount;
    const int smallCount = xFirst ? yCount : xCount;
    const bool bigNegative = xFirst ? xNegative : yNegative;
    sum.Reserve(bigCount + 1);
    mp_limb_t* limbs = sum.Limbs();
    if (xNegative == yNegative) {
        limbs[bigCount] = AddMagnitudes(limbs, big, bigCount, small, smallCount);
        sum.SetSize(bigCount + 1, bigNegative);
    } else {
        // Subtracting the smaller magnitude from the larger leaves no borrow at the end, and the
        // result takes the larger one's sign. High limbs that cancel are trimmed by SetSize.
        SubtractMagnitudes(limbs, big, bigCount, small, smallCount);
        sum.SetSize(bigCount, bigNegative);
    }
}

mp_limb_t BigInteger::AddMagnitudes(mp_limb_t* result, const mp_limb_t* big, int bigCount, const mp_limb_t* small,
                                    int smallCount) {
    if (bigCount > INLINE_LIMBS)
        return mpn_add(result, big, bigCount, small, smallCount);
    mp_limb_t carry = 0;
    int i = 0;
    for (; i < smallCount; ++i) {
        const unsigned __int128 wide = static_cast<unsigned __int128>(big[i]) + small[i] + carry;
        result[i] = static_cast<mp_limb_t>(wide);
        carry = static_cast<mp_limb_t>(wide >> 64);
    }
    // Past the end of the shorter operand only the carry is left to pass upward; the last one is
    // returned for the caller to store as the top limb.
    for (; i < bigCount; ++i) {
        const unsigned __int128 wide = static_cast<unsigned __int128>(big[i]) + carry;
        result[i] = static_cast<mp_limb_t>(wide);
        carry = static_cast<mp_limb_t>(wide >> 64);
    }
    return carry;
}

void BigInteger::SubtractMagnitudes(mp_limb_t* result, const mp_limb_t* big, int bigCount, const mp_limb_t* small,
                                    int smallCount) {
    if (bigCount > INLINE_LIMBS) {
        mpn_sub(result, big, bigCount, small, smallCount);
        return;
    }
    mp_limb_t borrow = 0;
    int i = 0;
    for (; i < smallCount; ++i) {
        const unsigned __int128 wide = static_cast<unsigned __int128>(big[i]) - small[i] - borrow;
        result[i] = static_cast<mp_limb_t>(wide);
        // A difference below zero wraps in 128 bits and fills the upper half with ones; masking
        // leaves a borrow of 1. For 3 - 5 the limb becomes 2^64 - 2 and the next limb gives up
        // one.
        borrow = static_cast<mp_limb_t>(wide >> 64) & 1;
    }
    for (; i < bigCount; ++i) {
        const unsigned __int128 wide = static_cast<unsigned __int128>(big[i]) - borrow;
        result[i] = static_cast<mp_limb_t>(wide);
        borrow = static_cast<mp_limb_t>(wide >> 64) & 1;
    }
}

// Tries its paths from cheapest to most general: one-word operands in three words, short passes in
// the sum's own limbs, a tabled power multiplied on the stack, and last a separate product. The
// first and second write straight to sum, so it must not be an operand.
void BigInteger::AddScaledGenerally(BigInteger& sum, const BigInteger& scaled, unsigned int tenExponent,
                                    const BigInteger& addend, bool subtract) {
    if (scaled.size_ == 0) {
        Add(sum, scaled, addend, subtract);
        return;
    }
    const bool negative = scaled.size_ < 0;
    const bool addendNegative = (addend.size_ < 0) != subtract;
    const int count = scaled.LimbCount();
    const int addendCount = addend.LimbCount();
    if (count == 1 && addendCount <= 1 && tenExponent < TEN_POWERS_128.size()) {
        // One-word amounts (up to 19 digits) at any gap up to 38, the commonest sum, in three
        // words without loops: word * 10^e takes at most 192 bits.
        const unsigned __int128 power = TEN_POWERS_128[tenExponent];
        const mp_limb_t word = scaled.Limbs()[0];
        // The word is multiplied by each half of the power, and the high product is added one word
        // up. For 1 * 10^20 the halves are 7766279631452241920 and 5, giving words of those values
        // and a zero on top.
        const unsigned __int128 low = static_cast<unsigned __int128>(word) * static_cast<mp_limb_t>(power);
        const unsigned __int128 high = static_cast<unsigned __int128>(word) * static_cast<mp_limb_t>(power >> 64);
        const unsigned __int128 middle = (low >> 64) + static_cast<mp_limb_t>(high);
        mp_limb_t words[3] = {static_cast<mp_limb_t>(low), static_cast<mp_limb_t>(middle),
                              static_cast<mp_limb_t>(high >> 64) + static_cast<mp_limb_t>(middle >> 64)};
        const mp_limb_t other = addendCount == 0 ? 0 : addend.Limbs()[0];
        bool sumNegative = negative;
        if (negative == addendNegative) {
            const unsigned __int128 first = static_cast<unsigned __int128>(words[0]) + other;
            const unsigned __int128 second = static_cast<unsigned __int128>(words[1]) + static_cast<mp_limb_t>(first >> 64);
            words[0] = static_cast<mp_limb_t>(first);
            words[1] = static_cast<mp_limb_t>(second);
            words[2] += static_cast<mp_limb_t>(second >> 64);
        } else if (words[1] != 0 || words[2] != 0 || words[0] >= other) {
            const mp_limb_t borrow = words[0] < other ? 1 : 0;
            words[0] -= other;
            const mp_limb_t borrowOut = words[1] < borrow ? 1 : 0;
            words[1] -= borrow;
            words[2] -= borrowOut;
        } else {
            // Here the product fits one word and is smaller than the addend, so the subtraction is
            // reversed and the result takes the opposite sign.
            words[0] = other - words[0];
            sumNegative = !negative;
        }
        sum.SetWords(words, sumNegative);
        return;
    }
    if (FitsScratch(count, tenExponent)) {
        // The scaled magnitude built in the sum's own limbs in passes of one word, then the
        // addend added to it, or the smaller magnitude taken from the larger, in place.
        const int productRoom = count + static_cast<int>(tenExponent / 19) + 1;
        sum.Reserve(std::max(productRoom, addendCount) + 1);
        mp_limb_t* limbs = sum.Limbs();
        const int productCount = ScaleByTen(limbs, scaled.Limbs(), count, tenExponent);
        const mp_limb_t* other = addend.Limbs();
        if (addendCount == 0) {
            sum.size_ = negative ? -productCount : productCount;
        } else if (negative == addendNegative) {
            const int longer = std::max(productCount, addendCount);
            // AddMagnitudes wants the longer operand first. Either one may be the sum's own limbs,
            // so the result is built over the product without a second buffer.
            limbs[longer] = productCount >= addendCount ? AddMagnitudes(limbs, limbs, productCount, other, addendCount)
                                                        : AddMagnitudes(limbs, other, addendCount, limbs, productCount);
            sum.SetSize(longer + 1, negative);
        } else if (productCount > addendCount ||
                   (productCount == addendCount && mpn_cmp(limbs, other, productCount) >= 0)) {
            SubtractMagnitudes(limbs, limbs, productCount, other, addendCount);
            sum.SetSize(productCount, negative);
        } else {
            SubtractMagnitudes(limbs, other, addendCount, limbs, productCount);
            sum.SetSize(addendCount, addendNegative);
        }
        return;
    }
    if (tenExponent <= MAX_TABLED_TEN_POWER) {
        // Longer shifts: the product with a tabled power on the stack, then added like any two
        // integers; nothing is allocated.
        const BigInteger& power = TabledPowerOfTen(tenExponent);
        const int powerCount = power.LimbCount();
        if (count + powerCount <= SCRATCH_LIMBS) {
            mp_limb_t limbs[SCRATCH_LIMBS];
            if (count >= powerCount)
                mpn_mul(limbs, scaled.Limbs(), count, power.Limbs(), powerCount);
            else
                mpn_mul(limbs, power.Limbs(), powerCount, scaled.Limbs(), count);
            // A product of n and m limbs may fall one short; AddLimbs orders operands by length,
            // so a zero top limb must not be counted.
            const int productCount = limbs[count + powerCount - 1] != 0 ? count + powerCount : count + powerCount - 1;
            AddLimbs(sum, limbs, productCount, negative, addend.Limbs(), addendCount, addendNegative);
            return;
        }
    }
    // What is left are operands or powers too long for the stack: the product is built in a value
    // of its own, which may allocate, and then added as usual.
    BigInteger product = scaled;
    product.MultiplyByPowerOfTen(tenExponent);
    Add(sum, product, addend, subtract);
}

int BigInteger::CompareAbsScaledGenerally(const BigInteger& scaled, unsigned int tenExponent, const BigInteger& other) {
    const int count = scaled.LimbCount();
    const int otherCount = other.LimbCount();
    if (FitsScratch(count, tenExponent)) {
        mp_limb_t limbs[SCRATCH_LIMBS];
        const int productCount = ScaleByTen(limbs, scaled.Limbs(), count, tenExponent);
        // Neither count includes leading zero limbs, so the longer magnitude is the larger without
        // comparing digits.
        if (productCount != otherCount)
            return productCount > otherCount ? 1 : -1;
        const int order = mpn_cmp(limbs, other.Limbs(), productCount);
        return (order > 0) - (order < 0);
    }
    BigInteger product;
    if (tenExponent <= MAX_TABLED_TEN_POWER)
        Multiply(product, scaled, TabledPowerOfTen(tenExponent));
    else
        product = scaled * PowerOfTen(tenExponent);
    const std::strong_ordering order = CompareAbs(product, other);
    return (order > 0) - (order < 0);
}

int BigInteger::CompareAbsScaledShortWide(const BigInteger& scaled, unsigned int tenExponent, const BigInteger& other) {
    const bool oneLimb = scaled.LimbCount() <= 1;
    // Powers up to 10^38 take two words and the rest three. Choosing the lengths here lets each
    // instantiation of CompareScaledWords run with fixed sizes.
    if (tenExponent < TEN_POWERS_128.size()) {
        mp_limb_t power[2];
        TenPowerWords(tenExponent, power);
        return oneLimb ? CompareScaledWords<1, 2>(scaled, power, other)
                       : CompareScaledWords<SHORT_LIMBS, 2>(scaled, power, other);
    }
    mp_limb_t power[3];
    TenPowerWords(tenExponent, power);
    return oneLimb ? CompareScaledWords<1, 3>(scaled, power, other)
                   : CompareScaledWords<SHORT_LIMBS, 3>(scaled, power, other);
}

void BigInteger::Multiply(BigInteger& product, const BigInteger& a, const BigInteger& b) {
    // Zero has no limbs, while the code below reads top limbs and passes lengths to GMP that must
    // be at least one.
    if (a.size_ == 0 || b.size_ == 0) {
        product = BigInteger();
        return;
    }
    const bool negative = (a.size_ < 0) != (b.size_ < 0);
    if (a.LimbCount() == 1 && b.LimbCount() == 1) {
        product.SetWord(static_cast<unsigned __int128>(a.Limbs()[0]) * b.Limbs()[0], negative);
        return;
    }
    // mpn_mul requires the longer operand first, and its output may not overlap either input,
    // which is why product must be a separate value.
    const bool aLonger = a.LimbCount() >= b.LimbCount();
    const BigInteger& longer = aLonger ? a : b;
    const BigInteger& shorter = aLonger ? b : a;
    const int count = a.LimbCount() + b.LimbCount();
    product.Reserve(count);
    mp_limb_t* limbs = product.Limbs();
    // Operands of one length (amounts of like size) skip mpn_mul's dispatch on the lengths.
    if (longer.LimbCount() == shorter.LimbCount())
        mpn_mul_n(limbs, longer.Limbs(), shorter.Limbs(), longer.LimbCount());
    else
        mpn_mul(limbs, longer.Limbs(), longer.LimbCount(), shorter.Limbs(), shorter.LimbCount());
    // A product of n and m limbs has n + m limbs, or one fewer.
    const int productCount = limbs[count - 1] != 0 ? count : count - 1;
    product.size_ = negative ? -productCount : productCount;
}

void BigInteger::Divide(const BigInteger& a, const BigInteger& b, BigInteger& quotient, BigInteger& remainder) {
    if (b.size_ == 0)
        throw std::domain_error("BigInteger: division by zero");
    const int aCount = a.LimbCount();
    const int bCount = b.LimbCount();
    // Fewer limbs means a smaller magnitude, so the quotient is zero and a is its own remainder.
    // It also keeps the quotient length below at least one.
    if (aCount < bCount) {
        quotient = BigInteger();
        remainder = a;
        return;
    }
    quotient.Reserve(aCount - bCount + 1);
    remainder.Reserve(bCount);
    mpn_tdiv_qr(quotient.Limbs(), remainder.Limbs(), 0, a.Limbs(), aCount, b.Limbs(), bCount);
    // Both lengths are upper bounds, so SetSize trims them and a zero result loses its sign.
    // Dividing -7 by 2 gives quotient -3 and remainder -1.
    quotient.SetSize(aCount - bCount + 1, (a.size_ < 0) != (b.size_ < 0));
    remainder.SetSize(bCount, a.size_ < 0);
}
