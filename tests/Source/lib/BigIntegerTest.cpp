/*
 * Checks big integers at the points where their representation changes: rounding to and from
 * double, narrowing to 32 bits, digit counts around powers of ten, limb carries and byte lengths.
 * Expected results come from written-out literals, from GMP, or from a second method of the class
 * that must agree with the first. GMP and the class exchange values as decimal text, so the
 * arithmetic comparison also depends on parsing and printing. The tests share no state;
 * MixedOperands rebuilds its operand list on each call.
 */
#include "Source/lib/BigInteger.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Mantissas beyond 53 bits must reach the nearest double, not the one below.
TEST(BigIntegerToDouble, RoundsToNearestTiesToEven) {
    struct Case { const char* value; double want; };
    // Doubles between 2^53 and 2^54 are 2 apart, so an odd integer there is an exact tie and goes
    // to the neighbour with the even mantissa: 2^53 + 1 goes down, 2^53 + 3 goes up to 2^53 + 4.
    // At 2^70 the spacing is 2^18, so 2^17 is the tie and goes down to 2^70, while one unit more
    // must go up. That last unit sits far below the mantissa, so the conversion may not ignore the
    // low bits it drops.
    const Case cases[] = {
        {"9007199254740993", 9007199254740992.0},     // 2^53 + 1: tie, to even
        {"9007199254740995", 9007199254740996.0},     // 2^53 + 3: tie, to even
        {"-9007199254740995", -9007199254740996.0},
        {"18446744073709551615", 18446744073709551616.0},
        {"1180591620717411434497", std::ldexp(1.0, 70) + std::ldexp(1.0, 18)},  // 2^70 + 2^17 + 1
        {"1180591620717411434496", std::ldexp(1.0, 70) + std::ldexp(1.0, 17) * 0},  // 2^70 + 2^17: tie
        {"99999999999999991611392", 1e23},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<double>(BigInteger::Parse(c.value)), c.want) << c.value;
    // 10^400 lies beyond the largest finite double, about 1.8 * 10^308, so the conversion gives a
    // signed infinity and does not throw.
    const BigInteger beyond = BigInteger::Pow(BigInteger(10), 400);
    EXPECT_EQ(static_cast<double>(beyond), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(-beyond), -std::numeric_limits<double>::infinity());
}

TEST(BigIntegerFromDouble, TruncatesTowardZero) {
    EXPECT_EQ(BigInteger(2.9).ToString(), "2");
    EXPECT_EQ(BigInteger(-2.9).ToString(), "-2");
    // The double nearest to 1e23 is 99999999999999991611392, and the conversion must show that
    // exact value, not the decimal literal.
    EXPECT_EQ(BigInteger(1e23).ToString(), "99999999999999991611392");
    // This is -2^64, the first magnitude that no longer fits one 64-bit word.
    EXPECT_EQ(BigInteger(-1.8446744073709552e19).ToString(), "-18446744073709551616");
    // NaN and infinity have no integer value, so construction throws, unlike the opposite
    // conversion, which may yield infinity.
    EXPECT_THROW(BigInteger(std::nan("")), std::overflow_error);
    EXPECT_THROW(BigInteger(std::numeric_limits<double>::infinity()), std::overflow_error);
}

// The limits are asymmetric: -2147483648 is the smallest int and passes, while +2147483648 is one
// past the largest and throws. Text with a stray letter, or a sign without digits, is rejected as
// a whole, not parsed up to the bad character.
TEST(BigIntegerConversion, NarrowingFailsOutOfRange) {
    EXPECT_EQ(BigInteger(-2147483648LL).ToInt32(), std::numeric_limits<int>::min());
    EXPECT_THROW((void)BigInteger(2147483648LL).ToInt32(), std::overflow_error);
    EXPECT_EQ(BigInteger(4294967295ULL).ToUInt32(), 4294967295u);
    EXPECT_THROW((void)BigInteger(-1).ToUInt32(), std::overflow_error);
    EXPECT_THROW(BigInteger::Parse("12a"), std::invalid_argument);
    EXPECT_THROW(BigInteger::Parse("-"), std::invalid_argument);
    EXPECT_THROW(BigInteger(1) / BigInteger(0), std::domain_error);
}

// The quotient drops its fraction and the remainder keeps the dividend's sign, so quotient *
// divisor + remainder gives the dividend back: -3 * 2 + -1 = -7, and -3 * -2 + 1 = 7.
TEST(BigIntegerDivision, TruncatesWithTheDividendsSign) {
    EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");
    EXPECT_EQ((BigInteger(-7) % BigInteger(2)).ToString(), "-1");
    EXPECT_EQ((BigInteger(7) % BigInteger(-2)).ToString(), "1");
}

TEST(BigIntegerDigits, StripsAndCountsDecimalZeros) {
    BigInteger value = BigInteger::Parse("-1200000000000000000000000000000000000000000");
    // Stripping changes the value in place and returns how many zeros went, so the caller can
    // adjust an exponent by that count; the sign stays.
    EXPECT_EQ(value.StripTrailingDecimalZeros(), 41u);
    EXPECT_EQ(value.ToString(), "-12");
    EXPECT_EQ(BigInteger::Parse("123456789012345678901234567890").DecimalDigitCount(), 30u);
    // 10^20 - 1 and 10^20 both need two 64-bit words, so here the digit count changes between
    // values of equal word length.
    EXPECT_EQ(BigInteger::Parse("99999999999999999999").DecimalDigitCount(), 20u);
    EXPECT_EQ(BigInteger::Parse("100000000000000000000").DecimalDigitCount(), 21u);
    // The sign is ignored when testing for a power of ten, and zero is not one.
    EXPECT_TRUE(BigInteger::Parse("-100000000000000000000").IsPowerOfTen());
    EXPECT_FALSE(BigInteger::Parse("200000000000000000000").IsPowerOfTen());
    EXPECT_FALSE(BigInteger(0).IsPowerOfTen());
}

// One-word values are counted from their bit width: either side of every power of ten that fits,
// and at the ends of the word.
TEST(BigIntegerDigits, CountsTheDigitsOfOneWordEitherSideOfEachPowerOfTen) {
    EXPECT_EQ(BigInteger(0).DecimalDigitCount(), 1u);
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).DecimalDigitCount(), 20u);
    std::uint64_t power = 1;
    // The last pass uses 10^19, the largest power of ten below 2^64. The multiplication after it
    // wraps, which is defined for unsigned types, and the loop ends before the wrapped value is
    // used.
    for (std::size_t digits = 1; digits <= 20; ++digits, power *= 10) {
        EXPECT_EQ(BigInteger(power).DecimalDigitCount(), digits) << power;
        // 10^19 exceeds the largest int64, about 9.2 * 10^18, so the negated check stops at 19
        // digits.
        if (digits < 20) {
            EXPECT_EQ(BigInteger(-static_cast<std::int64_t>(power)).DecimalDigitCount(), digits) << power;
        }
        // For power 1 the lower neighbour is 0, which counts as one digit, not none, and is
        // checked separately above.
        if (digits > 1) {
            EXPECT_EQ(BigInteger(power - 1).DecimalDigitCount(), digits - 1) << power - 1;
        }
    }
}

}  // namespace

namespace {

// Values of one to nine limbs of both signs, with and without trailing zero limbs.
std::vector<BigInteger> MixedOperands() {
    std::vector<BigInteger> values;
    // The list includes 2^64 - 1, 2^64 and 2^128 - 1, where adding 1 carries through full words or
    // borrowing crosses them. Each value is stored with its negation, so the pairs include sums
    // that cancel to zero.
    for (const char* digits : {"1", "7", "18446744073709551615", "18446744073709551616", "123456789012345678901234567890",
                               "340282366920938463463374607431768211455", "98765432109876543210987654321098765432109876543213",
                               "100000000000000000000000000000000000000000000000000000000000",
                               "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
                               "12345678901234567890123456789012345678901234567890123456789"}) {
        values.push_back(BigInteger::Parse(digits));
        values.push_back(-BigInteger::Parse(digits));
    }
    values.push_back(BigInteger(0));
    return values;
}

}  // namespace

// Every way the limb arithmetic can run (one pass, product in place, either magnitude larger,
// long powers, operands of equal and unequal lengths) agrees with GMP's own integers.
TEST(BigIntegerArithmetic, MatchesGmpIntegers) {
    const auto values = MixedOperands();
    const auto gmp = [](const BigInteger& value) { return mpz_class(value.ToString(), 10); };
    for (const auto& scaled : values)
        for (const auto& addend : values) {
            ASSERT_EQ((scaled * addend).ToString(), mpz_class(gmp(scaled) * gmp(addend)).get_str());
            ASSERT_EQ((scaled + addend).ToString(), mpz_class(gmp(scaled) + gmp(addend)).get_str());
            // Exponent 0 leaves the value unscaled; 10^19 is the last power that fits one 64-bit
            // word, 10^20 needs two and 10^45 three.
            for (unsigned exponent : {0u, 1u, 5u, 19u, 20u, 45u})
                for (bool subtract : {false, true}) {
                    BigInteger sum;
                    BigInteger::AddScaled(sum, scaled, exponent, addend, subtract);
                    mpz_class product;
                    mpz_ui_pow_ui(product.get_mpz_t(), 10, exponent);
                    product *= gmp(scaled);
                    // The subtract flag applies to the addend, not to the scaled product: the
                    // result is scaled * 10^exponent - addend.
                    const mpz_class want = subtract ? mpz_class(product - gmp(addend)) : mpz_class(product + gmp(addend));
                    ASSERT_EQ(sum.ToString(), want.get_str()) << scaled.ToString() << " * 10^" << exponent
                                                              << (subtract ? " - " : " + ") << addend.ToString();
                    // Only magnitudes count here: -7 * 10^1 against 1 compares 70 with 1 and gives
                    // greater. The comparison with 0 turns GMP's int into the ordering type that
                    // CompareAbsScaled returns.
                    const int order = mpz_cmpabs(product.get_mpz_t(), gmp(addend).get_mpz_t());
                    EXPECT_EQ(BigInteger::CompareAbsScaled(scaled, exponent, addend), order <=> 0);
                }
        }
}

// Growing a value that lives on the heap copies nothing of its old limbs.
TEST(BigIntegerCopy, AssigningALongerValueOverAHeapValue) {
    std::vector<BigInteger> values{BigInteger::PowerOfTen(200), BigInteger::PowerOfTen(180) + 1};
    // 10^200 takes 11 words of 64 bits and 10^400 - 1 takes 21, so the assigned value cannot fit
    // the space its predecessor needed. This line assigns from a temporary, the one for values[1]
    // from a named value that must stay intact.
    values[0] = BigInteger::PowerOfTen(400) - 1;
    EXPECT_EQ(values[0].ToString(), std::string(400, '9'));
    values[1] = values[0];
    EXPECT_EQ(values[1], values[0]);
}

// The save form written in place agrees with the vector built for it, at every byte-length
// boundary of both signs, from one limb to several.
TEST(BigIntegerSaveForm, WrittenInPlaceMatchesTheBuiltBytes) {
    std::vector<BigInteger> values{BigInteger(0)};
    // Two's complement is lopsided at these widths: 127 and -128 fit one byte, while 128 and -129
    // need two. Taking 2^bits with both neighbours and both signs therefore covers either side of
    // the length change.
    for (unsigned bits : {1u, 7u, 8u, 9u, 15u, 16u, 63u, 64u, 65u, 127u, 128u, 200u, 600u}) {
        const BigInteger power = BigInteger::Pow(BigInteger(2), bits);
        for (const BigInteger& value : {power - BigInteger(1), power, power + BigInteger(1)}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    for (const auto& value : values) {
        const std::vector<std::uint8_t> want = value.ToLittleEndianTwosComplement();
        // The write below receives a bare pointer and no length, so the sizes must agree first;
        // ASSERT ends the test before a longer write could run past the buffer.
        ASSERT_EQ(value.LittleEndianTwosComplementSize(), want.size()) << value.ToString();
        // None of the expected encodings contains the byte 0xAA, so a position the writer skips
        // shows up as a difference.
        std::vector<std::uint8_t> got(want.size(), 0xAA);
        value.WriteLittleEndianTwosComplement(got.data());
        EXPECT_EQ(got, want) << value.ToString();
    }
}
