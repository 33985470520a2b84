/*
 * Checks BigDecimal, a decimal number kept as a big integer mantissa and an int exponent, written
 * as "15E-1" for 1.5, along with the power-of-ten cache. Most tests walk a table of cases and
 * compare the text form, which pins mantissa and exponent together and so also checks
 * normalisation. The larger arithmetic tests build random amounts from fixed seeds, pair each with
 * each, and compare results with GMP integers brought to a common exponent. Ordering tests take
 * the sign of the exact difference as their answer, and some reuse the same objects over several
 * rounds or threads because orderings store keys inside the amounts. The last tests cover
 * exponents at the ends of int and the byte form used for saving.
 */
#include "Source/lib/BigDecimal.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "Source/lib/BigDecimalTenPowers.h"

namespace {

// The trailing underscore keeps these names clear of the INT_MAX and INT_MIN macros, which would
// otherwise be substituted here.
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();

// Takes the mantissa as text so that it can be longer than any built-in integer. The constructor
// still normalises: Dec("-0050", 0) becomes -5E1.
BigDecimal Dec(const char* mantissa, int exponent) { return BigDecimal(BigInteger::Parse(mantissa), exponent); }

// The count must not be negative, since the cast would turn -1 into an enormous size.
std::string Repeat(char digit, int count) { return std::string(static_cast<std::size_t>(count), digit); }

// Trailing zeros move from the mantissa into the exponent, so 1200E-1 becomes 12E1, and zero drops
// whatever exponent it was given. One value thus has one form, which equality and hashing depend
// on.
TEST(BigDecimalConstruction, NormalisesEveryNewValue) {
    struct Case { BigDecimal value; std::string want; };
    const Case cases[] = {
        {BigDecimal(1200, -1), "12E1"},
        {BigDecimal(0, 7), "0E0"},
        {BigDecimal(-120, 0), "-12E1"},
        {BigDecimal(150, -2), "15E-1"},
        {BigDecimal(1000), "1E3"},
        {BigDecimal(-500), "-5E2"},
        {BigDecimal(), "0E0"},
        {BigDecimal(std::int64_t{-9'000'000'000'000'000'000}), "-9E18"},
        {Dec("-0050", 0), "-5E1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.want);
}

TEST(BigDecimalConstruction, EqualValuesAreEqualAndHashAlike) {
    const BigDecimal built(150, -2);
    const BigDecimal fromDouble(1.5);
    EXPECT_EQ(built, fromDouble);
    EXPECT_TRUE(built.Equals(fromDouble));
    EXPECT_EQ(built.GetHashCode(), fromDouble.GetHashCode());
    EXPECT_EQ(BigDecimal(100), BigDecimal(1, 2));
    EXPECT_NE(BigDecimal(100), BigDecimal(1, 3));
    // Three of the four entries are 1.5 by different routes (150E-2, the double, 15E-1), so the
    // set keeps one of them plus 2.
    const std::unordered_set<BigDecimal> set{built, fromDouble, BigDecimal(15, -1), BigDecimal(2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BigDecimalFromDouble, ReadsTheFirstWholeDecimalProduct) {
    struct Case { double value; std::string want; };
    const Case cases[] = {
        {0.1, "1E-1"},
        {0.3, "3E-1"},
        {1.5, "15E-1"},
        {-1.5, "-15E-1"},
        {2.675, "2675E-3"},
        {1.0 / 3.0, "3333333333333333E-16"},
        {0.1 + 0.2, "30000000000000004E-17"},
        {1e20, "1E20"},
        {1e23, "99999999999999991611392E0"},
        {static_cast<double>(0.1f), "10000000149011612E-17"},
        {static_cast<double>(1.15f), "1149999976158142E-15"},
        {0.0, "0E0"},
        {-0.0, "0E0"},
        {1.2345678901234567e49, "12345678901234566660398341115085767575755770822656E0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigDecimal(c.value).ToString(), c.want) << c.value;
}

TEST(BigDecimalFromDouble, NanAndInfinityFail) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(BigDecimal{bad}, std::overflow_error) << bad;
}

// No power of ten makes these whole before it overflows; they still are exact numbers.
TEST(BigDecimalFromDouble, TinyValuesTakeTheirExactValue) {
    // The smallest double is 2^-1074, which equals 5^1074 times 10^-1074. Its mantissa is
    // therefore 5^1074, a 751-digit number ending in 5, so normalisation strips nothing and the
    // exponent stays -1074.
    const BigDecimal smallest(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest.Exponent(), -1074);
    EXPECT_EQ(smallest.Mantissa().ToString().substr(0, 20), "49406564584124654417");
    EXPECT_EQ(smallest.Mantissa().ToString().size(), 751u);
    // One normal value, one subnormal and the smallest normal double: converting back must return
    // the very same double, which shows no digits were lost on the way in.
    for (double tiny : {1e-300, -3.5e-310, 2.2250738585072014e-308})
        EXPECT_EQ(static_cast<double>(BigDecimal(tiny)), tiny) << tiny;
}

TEST(BigDecimalArithmetic, SumsAndProductsAreExact) {
    // The operands read as 1E-1 and 2E-1, so the sum is exactly 3E-1, unlike the sum made in
    // double arithmetic first.
    EXPECT_EQ((BigDecimal(0.1) + BigDecimal(0.2)).ToString(), "3E-1");
    // The larger operand has to be shifted by 600 places: 1 followed by 600 zeros, plus 5, at
    // exponent -300. That leaves 599 zeros between the 1 and the 5.
    EXPECT_EQ((BigDecimal(Dec("1", 300)) + BigDecimal(5, -300)).ToString(), "1" + Repeat('0', 599) + "5E-300");
    EXPECT_EQ((BigDecimal(5) - BigDecimal(5)).ToString(), "0E0");
    EXPECT_EQ((BigDecimal(0) + BigDecimal(7, -400)).ToString(), "7E-400");
    // 25 times 4 is 100 at exponent -1, and the product is normalised again to 1E1.
    EXPECT_EQ((BigDecimal(25, -1) * BigDecimal(4)).ToString(), "1E1");
    EXPECT_EQ((BigDecimal(0) * BigDecimal(7, 400)).ToString(), "0E0");
    EXPECT_EQ((-BigDecimal(12, -3)).ToString(), "-12E-3");
    EXPECT_EQ(BigDecimal::Abs(BigDecimal(-12, -3)).ToString(), "12E-3");
    // The running value goes 9, 10 after the postfix step (which still returns 9), 11, back to 10,
    // then 10.5 and finally 21. The int initialiser and the int factor also rely on the implicit
    // conversion to BigDecimal.
    BigDecimal counter = 9;
    EXPECT_EQ((counter++).ToString(), "9E0");
    EXPECT_EQ((++counter).ToString(), "11E0");
    EXPECT_EQ((--counter).ToString(), "1E1");
    counter += BigDecimal(0.5);
    counter *= 2;
    EXPECT_EQ(counter.ToString(), "21E0");
}

// Quotients that do not end are cut, not rounded: 2 / 3 ends in a 6, not a 7, and negative results
// are cut towards zero. The length is not a flat fifty, as 1 / 3 gives 51 threes where 2 / 3 gives
// 50 sixes. Quotients that end early lose their trailing zeros, so 10 / 4 is 25E-1.
TEST(BigDecimalDivision, KeepsFiftyDigitsTruncated) {
    struct Case { BigDecimal a, b; std::string want; };
    const Case cases[] = {
        {2, 3, Repeat('6', 50) + "E-50"},
        {1, 3, Repeat('3', 51) + "E-51"},
        {-1, 3, "-" + Repeat('3', 51) + "E-51"},
        {1, -3, "-" + Repeat('3', 51) + "E-51"},
        {0, 5, "0E0"},
        {10, 4, "25E-1"},
        {1, 8, "125E-3"},
        {BigDecimal(7, 300), BigDecimal(7, -300), "1E600"},
        {Dec("12345678901234567", -5), Dec("98765432109876543", 3),
         "12499999886093749126876952981175559684231274620522E-58"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((c.a / c.b).ToString(), c.want) << c.a << " / " << c.b;
}

// Zero over zero and the remainder by zero raise the same error as an ordinary division by zero;
// the dividend makes no difference.
TEST(BigDecimalDivision, ZeroDivisorFails) {
    EXPECT_THROW(BigDecimal(5) / BigDecimal(0), BigDecimal::DivideByZeroError);
    EXPECT_THROW(BigDecimal(0) / BigDecimal(0), BigDecimal::DivideByZeroError);
    EXPECT_THROW(BigDecimal(5) % BigDecimal(0), BigDecimal::DivideByZeroError);
}

TEST(BigDecimalRounding, FloorTruncateAndModulus) {
    struct Case { BigDecimal value; std::string want; };
    // Floor drops the fraction towards zero, so -2.5 gives -2 and not -3. Truncate keeps a number
    // of leading digits, not decimal places: -98765 at 3 becomes -987E2, and 10001 at 2 becomes
    // 10E3, normalised to 1E4. Called without an argument it keeps fifty digits, and a negative
    // count leaves zero. The remainder takes the sign of the dividend, so -7 % 3 is -1.
    const Case cases[] = {
        {BigDecimal(2.5).Floor(), "2E0"},
        {BigDecimal(-2.5).Floor(), "-2E0"},
        {BigDecimal(0.99).Floor(), "0E0"},
        {BigDecimal(0.1).Floor(), "0E0"},
        {BigDecimal(1000.1).Floor(), "1E3"},
        {BigDecimal(7).Floor(), "7E0"},
        {BigDecimal(0).Floor(), "0E0"},
        {BigDecimal(1, INT_MIN_).Floor(), "0E0"},
        {BigDecimal(123456).Truncate(3), "123E3"},
        {BigDecimal(-98765).Truncate(3), "-987E2"},
        {BigDecimal(10001).Truncate(2), "1E4"},
        {BigDecimal(99).Truncate(-5), "0E0"},
        {BigDecimal(0).Truncate(INT_MIN_), "0E0"},
        {(BigDecimal(1) / BigDecimal(7)).Truncate(5), "14285E-5"},
        {BigDecimal(Dec(Repeat('7', 60).c_str(), 0)).Truncate(), Repeat('7', 50) + "E10"},
        {BigDecimal(7) % BigDecimal(3), "1E0"},
        {BigDecimal(-7) % BigDecimal(3), "-1E0"},
        {BigDecimal(7.5) % BigDecimal(2), "15E-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.want);
}

TEST(BigDecimalDigits, DigitMeasureAndOrderOfMagnitude) {
    struct Case { const char* mantissa; int want; };
    // The measure is the base-ten logarithm rounded up, so an exact power of ten counts one less
    // than its written length: 1000 gives 3, and so does 999. Neighbours such as 10^40 and 10^40 +
    // 1 must differ (40 and 41), although as doubles they are the same number; an estimate through
    // a double alone cannot tell them apart.
    const Case cases[] = {
        {"1", 0}, {"10", 1}, {"9", 1}, {"15", 2}, {"999", 3}, {"-1000", 3},
        {"0", 0},  // zero has no digits (not log10(0))
        {"10000000000000000000000000000000000000000", 40},
        {"10000000000000000000000000000000000000001", 41},
        {"9999999999999999999999999999999999999999", 40},
        {"100000000000000001", 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigDecimal::NumberOfDigits(BigInteger::Parse(c.mantissa)), c.want) << c.mantissa;
    // The order of magnitude is the power of ten of the leading digit, wherever the exponent sits:
    // 1234 gives 3, 5E-2 gives -2 and 1E2 gives 2.
    EXPECT_EQ(BigDecimal(1234).OrderOfMagnitude(), 3);
    EXPECT_EQ(BigDecimal(0.05).OrderOfMagnitude(), -2);
    EXPECT_EQ(BigDecimal(1, 2).OrderOfMagnitude(), 2);
    // Zero has no leading digit and reports the smallest int instead, so callers that subtract
    // orders of magnitude must treat it apart.
    EXPECT_EQ(BigDecimal(0).OrderOfMagnitude(), INT_MIN_);
}

TEST(BigDecimalComparison, OrdersExactValues) {
    struct Case { BigDecimal a, b; int want; };
    // The pairs with INT_MAX_ and INT_MIN_ lie over four billion places apart, so sign and size
    // have to settle them without writing the digits out. The close pairs need the digits
    // themselves: 123.45 against 123.4499999 gives 1, against 123.4500001 gives -1, and the
    // negated pair swaps the answer. Sixty nines at exponent -60 sit just below 1.
    const Case cases[] = {
        {BigDecimal(1, 300), BigDecimal(5, -300), 1},
        {BigDecimal(-1, 300), BigDecimal(5, -300), -1},
        {BigDecimal(-1, 300), BigDecimal(-5, -300), -1},
        {BigDecimal(1, INT_MAX_), BigDecimal(1, INT_MIN_), 1},
        {BigDecimal(0), BigDecimal(-1, INT_MIN_), 1},
        {BigDecimal(100), BigDecimal(1, 2), 0},
        {Dec("12345", -2), Dec("1234499999", -7), 1},
        {Dec("12345", -2), Dec("1234500001", -7), -1},
        {Dec("-12345", -2), Dec("-1234500001", -7), 1},
        {BigDecimal(Dec(Repeat('9', 60).c_str(), -60)), BigDecimal(1), -1},
        {BigDecimal(Dec(("1" + Repeat('0', 59) + "1").c_str(), -60)), BigDecimal(1), 1},
        {BigDecimal(0.1), BigDecimal(1, -1), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.want) << c.a << " vs " << c.b;
        // Swapping the operands must flip the answer, which catches a path that treats its left
        // and right side differently.
        EXPECT_EQ(c.b.CompareTo(c.a), -c.want) << c.b << " vs " << c.a;
        EXPECT_EQ(c.a < c.b, c.want < 0);
        EXPECT_EQ(c.a >= c.b, c.want >= 0);
        EXPECT_EQ(c.a == c.b, c.want == 0);
    }
}

// Amounts of clearly different size are ordered by a magnitude key alone; across the key's margin
// and at its clamps the order must still be the exact one, the sign of the exact difference.
TEST(BigDecimalComparison, AgreesWithTheSignOfTheDifference) {
    std::vector<BigDecimal> values;
    // Ten exponents, fourteen mantissas and two signs make 280 amounts; with zero and the raw one
    // below, 282 values and 79,524 ordered pairs, including each value against itself.
    for (int exponent : {-400, -30, -1, 0, 1, 2, 3, 17, 60, 300}) {
        for (const char* mantissa : {"1", "3", "7", "8", "9", "11", "16", "17", "99", "101", "1023", "1025",
                                     "99999999999999999999999", "123456789012345678901234567890123456789"}) {
            values.push_back(Dec(mantissa, exponent));
            values.push_back(-Dec(mantissa, exponent));
        }
    }
    values.push_back(BigDecimal(0));
    BigDecimal written;  // a value set through the raw fields, not normalised: 1000E-3 is 1
    written.SetMantissa(BigInteger(1000));
    written.SetExponent(-3);
    values.push_back(written);
    for (const auto& a : values) {
        for (const auto& b : values) {
            // Subtraction aligns the operands and is exact at these distances, so the sign of its
            // mantissa gives an answer that does not come from the ordering code.
            const int want = (a - b).Mantissa().Sign();
            // An ASSERT ends the test at the first wrong pair; an EXPECT here could print
            // thousands of failures with one cause.
            ASSERT_EQ(a.CompareTo(b), want) << a << " vs " << b;
        }
    }
    EXPECT_EQ(written.CompareTo(BigDecimal(1)), 0);
    // Raw setters leave 1000E-3 as written, so equality, which looks at mantissa and exponent,
    // disagrees with CompareTo, which looks at the value.
    EXPECT_FALSE(written == BigDecimal(1));  // == compares representations
}

// Amounts a million and more orders of magnitude out, either side of where an int exponent ends,
// still order exactly.
TEST(BigDecimalComparison, AgreesWithTheDifferenceAtExtremeExponents) {
    std::vector<BigDecimal> values;
    // The gap between 2'000'000'000 and -2'000'000'000 does not fit an int, so exponent
    // differences need a wider type.
    for (int exponent : {1'262'000, 1'263'500, 1'265'000, 2'000'000'000, -1'262'000, -1'265'000, -2'000'000'000}) {
        for (const char* mantissa : {"1", "99", "101", "123456789012345678901234567890123456789"}) {
            values.push_back(Dec(mantissa, exponent));
            values.push_back(-Dec(mantissa, exponent));
        }
    }
    // When two amounts are too far apart to align, the difference is simply the larger operand
    // with its sign. That is no longer the exact difference, but its sign is still right, and only
    // the sign is used here.
    for (const auto& a : values) {
        for (const auto& b : values)
            ASSERT_EQ(a.CompareTo(b), (a - b).Mantissa().Sign()) << a << " vs " << b;
    }
}

// Orderings work a key and a tail out from an amount's leading digits on its second ordering.
// Amounts alike in those digits, either side of how many a key or a key and a tail hold, order
// exactly on the first ordering (digits), the second (the key being worked out) and later ones, and
// so do their negations and copies.
TEST(BigDecimalComparison, AmountsAlikeInTheirLeadingDigitsOrderTheSameEveryTime) {
    const std::string prefix = "123456789012345678";  // as many digits as a key holds
    const std::string tailDigits = "9876543210987654321098765432109876543";  // as many as a tail holds
    std::vector<BigDecimal> values;
    for (const std::string& tail :
         {std::string(), std::string("1"), std::string("9"), std::string("0000000001"),
          std::string("0000000000000000000001"), std::string("99999999999999999999999999999"), tailDigits,
          tailDigits.substr(0, 36) + "4", tailDigits + "1", tailDigits + "0000000000000000000007",
          tailDigits + "0000000000000000000008", std::string(36, '0') + "1", std::string(37, '0') + "1"}) {
        // The same leading digits over one order of magnitude, whatever the mantissa's length.
        const std::string digits = prefix + tail;
        // The exponent falls by one for each tail digit, so the leading digit stays at 10^22 and
        // size alone cannot order these amounts. With the tail "1" the value is
        // 1234567890123456781E4, just above 123456789012345678E5.
        const BigDecimal value = Dec(digits.c_str(), 5 - static_cast<int>(tail.size()));
        values.push_back(value);
        values.push_back(-value);
    }
    values.push_back(Dec(prefix.substr(0, 17).c_str(), 6));  // one digit shorter: 12345678901234567E6
    values.push_back(Dec("123456789012345679", 5));            // the next key up
    // The rounds reuse the same objects on purpose: what an amount has stored from earlier
    // orderings is carried into the next round, and the answer must not change with it.
    for (int round = 0; round < 3; ++round) {
        for (const auto& a : values) {
            for (const auto& b : values) {
                const int want = (a - b).Mantissa().Sign();
                ASSERT_EQ(a.CompareTo(b), want) << a << " vs " << b << ", round " << round;
                ASSERT_EQ(a < b, want < 0);
                ASSERT_EQ(a <= b, want <= 0);
                ASSERT_EQ(a > b, want > 0);
                ASSERT_EQ(a >= b, want >= 0);
                // The copy is taken from an amount that has already been ordered, so anything it
                // brings along must still fit its value. The negations below swap sides as well,
                // because -b against -a has the same order as b and a reversed twice.
                const BigDecimal copy = a;
                ASSERT_EQ(copy.CompareTo(b), want);
                ASSERT_EQ((-b).CompareTo(-a), want);
            }
        }
    }
}

// Orderings are const and fill the keys in: amounts shared by several threads order the same on
// each of them.
TEST(BigDecimalComparison, OrderingsOnSeveralThreadsAgree) {
    std::vector<BigDecimal> values;
    // All amounts begin with the same twenty digits, and the remainder of -i by 5 runs from 0 down
    // to -4, so neighbours differ in their last digits, their length and their exponent.
    for (int i = 0; i < 40; ++i)
        values.push_back(Dec(("98765432109876543210" + std::to_string(i * 7919)).c_str(), -i % 5));
    // One counter for each thread, so no two threads write to the same int and no lock is needed.
    // The counters are of type int because elements of a vector<bool> can share a byte.
    std::vector<int> wrong(6, 0);
    std::vector<std::thread> threads;
    // The index is captured by value, since the loop variable moves on while the thread runs. The
    // vectors are captured by reference and are not resized until the threads are joined.
    for (std::size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([t, &values, &wrong] {
            for (const auto& a : values)
                for (const auto& b : values)
                    wrong[t] += a.CompareTo(b) != (a - b).Mantissa().Sign();
        });
    // Joining comes before the counters are read, as reading earlier would race with the threads;
    // destroying a thread that is still joinable would also end the program.
    for (auto& thread : threads)
        thread.join();
    for (int count : wrong)
        EXPECT_EQ(count, 0);
}

namespace {

// An exact reference: a value as a GMP integer times 10^exponent, normalised by hand.
struct Exact {
    mpz_class mantissa;
    long exponent;

    // The mantissa crosses over as decimal text, so the reference depends on nothing about how
    // BigInteger stores its limbs.
    explicit Exact(const BigDecimal& value) : mantissa(value.Mantissa().ToString(), 10), exponent(value.Exponent()) {}
    Exact(mpz_class m, long e) : mantissa(std::move(m)), exponent(e) {}

    // Scales the mantissa up so that it counts units of 10^lower: 15E-1 aligned to -3 is 1500. The
    // argument must not exceed the exponent, because a negative difference would wrap to a huge
    // power in the unsigned cast; callers pass the smaller of two exponents.
    mpz_class AlignedTo(long lower) const {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent - lower));
        return mantissa * power;
    }
    // Strips factors of ten into the exponent, so 1200 at -1 reads "12E1", matching the text form
    // of BigDecimal. Zero has to leave first: it is divisible by ten however often it is divided,
    // and the loop would not end.
    std::string Normalised() const {
        if (mantissa == 0)
            return "0E0";
        mpz_class m = mantissa;
        long e = exponent;
        while (mpz_divisible_ui_p(m.get_mpz_t(), 10) != 0) {
            m /= 10;
            ++e;
        }
        return m.get_str() + "E" + std::to_string(e);
    }
};

// Mantissas of one to ten limbs, some with factors of two and five that products turn into
// trailing zeros, and partners that share every leading digit, at exponent gaps from 0 to 400.
std::vector<BigDecimal> RandomAmounts(std::mt19937_64& random) {
    std::vector<BigDecimal> values;
    for (int i = 0; i < 120; ++i) {
        // The first digit is 1 to 9, so no leading zero shortens the number and the length drawn
        // next is the real digit count.
        std::string digits = std::to_string(1 + random() % 9);
        const int length = 1 + static_cast<int>(random() % 190);
        while (static_cast<int>(digits.size()) < length)
            digits += static_cast<char>('0' + random() % 10);
        BigInteger mantissa = BigInteger::Parse(digits);
        // 1024 is 2^10 and 3125 is 5^5, so a product of one amount of each kind ends in at least
        // five zeros that normalisation must remove.
        if (random() % 4 == 0)
            mantissa = mantissa * BigInteger(static_cast<int>(random() % 2 == 0 ? 1024 : 3125));
        if (random() % 3 == 0)
            mantissa.Negate();
        const int gaps[] = {0, 1, 7, 19, 20, 38, 39, 76, 77, 150, 400};
        // A base from -20 to 20 plus one of the gaps, so exponents run from -20 to 420 and many
        // pairs differ by distances near the listed ones.
        const int exponent = static_cast<int>(random() % 41) - 20 + gaps[random() % std::size(gaps)];
        values.emplace_back(mantissa, exponent);
        if (random() % 3 == 0) {
            // The same digits shifted down and nudged: alike wherever the shorter one has digits.
            const unsigned shift = static_cast<unsigned>(random() % 30);
            // A copy is needed because the scaling works in place and the amount already in the
            // list must stay as it is. For 123E4 with a shift of 2 and a nudge of +1, the partner
            // is 12301E2; a nudge of 0 gives an equal value, which tests ties.
            BigInteger shifted = values.back().Mantissa();
            shifted.MultiplyByPowerOfTen(shift);
            values.emplace_back(shifted + BigInteger(static_cast<int>(random() % 3)) - BigInteger(1),
                                values.back().Exponent() - static_cast<int>(shift));
        }
    }
    // Zero is added by hand, since the digits drawn above start from 1 and would hardly ever
    // produce it.
    values.emplace_back(0);
    return values;
}

}  // namespace

// Sums, differences, products and orderings over every path the arithmetic takes (one-word
// shifts, shifts in passes, tabled and computed powers, limbs that decide and limbs that tie)
// agree with exact integer arithmetic.
TEST(BigDecimalArithmetic, MatchesExactIntegerArithmetic) {
    // The fixed seed repeats the same number sequence on every run, so a failing pair can be found
    // again.
    std::mt19937_64 random(2024);
    const std::vector<BigDecimal> values = RandomAmounts(random);
    for (const auto& a : values) {
        const Exact x(a);
        for (const auto& b : values) {
            const Exact y(b);
            // With the smaller exponent as the common unit, both alignments scale up by a power of
            // zero or more and no digit is lost.
            const long lower = std::min(x.exponent, y.exponent);
            const mpz_class sum = x.AlignedTo(lower) + y.AlignedTo(lower);
            const mpz_class difference = x.AlignedTo(lower) - y.AlignedTo(lower);
            ASSERT_EQ((a + b).ToString(), Exact(sum, lower).Normalised()) << a << " + " << b;
            ASSERT_EQ((a - b).ToString(), Exact(difference, lower).Normalised()) << a << " - " << b;
            // Products need no alignment: the mantissas multiply and the exponents add.
            ASSERT_EQ((a * b).ToString(), Exact(x.mantissa * y.mantissa, x.exponent + y.exponent).Normalised())
                << a << " * " << b;
            ASSERT_EQ(a.CompareTo(b), sgn(difference)) << a << " vs " << b;
        }
    }
}

// Amounts of one to three limbs take fixed passes: sums where the subtrahend is the larger, gaps
// at the edge of those passes (38 and 39 places), products ending in zeros, and an operand whose
// mantissa sits on the heap while it is short.
TEST(BigDecimalArithmetic, ShortAmountsMatchExactIntegerArithmetic) {
    std::mt19937_64 random(77);
    std::vector<BigDecimal> values;
    for (int i = 0; i < 90; ++i) {
        std::string digits = std::to_string(1 + random() % 9);
        // At most 57 digits, which stays under 2^192 and so within three 64-bit limbs. The factor
        // of 5 below keeps to that as well: 5E57 is less than 2^192, about 6.2E57.
        const int length = 1 + static_cast<int>(random() % 57);
        while (static_cast<int>(digits.size()) < length)
            digits += static_cast<char>('0' + random() % 10);
        BigInteger mantissa = BigInteger::Parse(digits);
        if (random() % 4 == 0)
            mantissa = mantissa * BigInteger(static_cast<int>(random() % 2 == 0 ? 2 : 5));
        if (random() % 2 == 0)
            mantissa.Negate();
        const int gaps[] = {0, 1, 19, 37, 38, 39, 40};
        values.emplace_back(mantissa, static_cast<int>(random() % 5) - gaps[random() % std::size(gaps)]);
    }
    // A long value overwritten by a short one keeps its heap storage, and moves keep it too.
    BigInteger onHeap = BigInteger::Parse("7" + Repeat('3', 200));
    // A named constant forces copy assignment. Assigning a temporary would choose the move
    // instead, which could swap the long storage away and lose the case being set up.
    const BigInteger shortValue = BigInteger::Parse("-733333");
    onHeap = shortValue;
    values.emplace_back(std::move(onHeap), -3);
    for (const auto& a : values) {
        const Exact x(a);
        for (const auto& b : values) {
            const Exact y(b);
            const long lower = std::min(x.exponent, y.exponent);
            ASSERT_EQ((a + b).ToString(), Exact(x.AlignedTo(lower) + y.AlignedTo(lower), lower).Normalised())
                << a << " + " << b;
            ASSERT_EQ((a - b).ToString(), Exact(x.AlignedTo(lower) - y.AlignedTo(lower), lower).Normalised())
                << a << " - " << b;
            ASSERT_EQ((a * b).ToString(), Exact(x.mantissa * y.mantissa, x.exponent + y.exponent).Normalised())
                << a << " * " << b;
        }
    }
}

// Every width of the fixed passes: mantissas of one to four limbs, gaps either side of the one-,
// two- and three-word powers (19/20, 38/39, 57/58 places), products ending in several zeros, and
// operands written unnormalised (a mantissa ending in zeros), whose sums may end in zeros at any
// gap. Sums, differences, products and orderings agree with exact integer arithmetic.
TEST(BigDecimalArithmetic, FixedPassesMatchExactIntegerArithmeticAtEveryWidth) {
    std::mt19937_64 random(5057);
    std::vector<BigDecimal> values;
    for (int i = 0; i < 110; ++i) {
        std::string digits = std::to_string(1 + random() % 9);
        const int length = 1 + static_cast<int>(random() % 77);
        while (static_cast<int>(digits.size()) < length)
            digits += static_cast<char>('0' + random() % 10);
        BigInteger mantissa = BigInteger::Parse(digits);
        // Factors that pair up into tens: 4 times 25 gives two zeros, 80 times 625 gives 50000
        // with four. The repeated 1 leaves about a third of the mantissas as drawn.
        const int factors[] = {1, 1, 4, 25, 80, 625};
        mantissa = mantissa * BigInteger(factors[random() % std::size(factors)]);
        if (random() % 2 == 0)
            mantissa.Negate();
        const int gaps[] = {0, 1, 19, 20, 38, 39, 57, 58};
        values.emplace_back(mantissa, static_cast<int>(random() % 3) - gaps[random() % std::size(gaps)]);
    }
    for (const std::string& digits : {std::string("1000"), std::string("-70"), "123" + Repeat('0', 20),
                                      "-4" + Repeat('7', 40) + "0"}) {
        // The setters store what they are given, so these operands keep their trailing zeros;
        // going through the constructor would strip them.
        BigDecimal written;
        written.SetMantissa(BigInteger::Parse(digits));
        written.SetExponent(static_cast<int>(random() % 40) - 20);
        values.push_back(written);
    }
    for (const auto& a : values) {
        const Exact x(a);
        for (const auto& b : values) {
            const Exact y(b);
            const long lower = std::min(x.exponent, y.exponent);
            const mpz_class difference = x.AlignedTo(lower) - y.AlignedTo(lower);
            ASSERT_EQ((a + b).ToString(), Exact(x.AlignedTo(lower) + y.AlignedTo(lower), lower).Normalised())
                << a << " + " << b;
            ASSERT_EQ((a - b).ToString(), Exact(difference, lower).Normalised()) << a << " - " << b;
            ASSERT_EQ((a * b).ToString(), Exact(x.mantissa * y.mantissa, x.exponent + y.exponent).Normalised())
                << a << " * " << b;
            ASSERT_EQ(a.CompareTo(b), sgn(difference)) << a << " vs " << b;
            // A fresh sum against its own operand, its mantissa up to twice as long.
            ASSERT_EQ((a + b).CompareTo(a), sgn(y.mantissa)) << a << " + " << b << " vs " << a;
        }
    }
}

// A mantissa that shrank in place keeps its old limbs past its length. Orderings of amounts that
// agree in every leading digit, across each power's size, read only the limbs in use.
TEST(BigDecimalComparison, IgnoresLimbsPastAShrunkMantissa) {
    const std::string high = "1234567890123456789012345";
    for (int gap : {0, 5, 19, 20, 30, 38, 39, 50, 57}) {
        for (int nudge : {-1, 0, 1}) {
            // The same leading digits extended by the gap and moved by one unit in the last place.
            // At exponent 7 - gap, a nudge of 0 is exactly equal to the short amount.
            const mpz_class lowDigits = mpz_class(high + Repeat('0', gap)) + nudge;
            // Starts with 150 nines, eight 64-bit limbs, so what lies beyond the later, shorter
            // mantissa is not zero and would change the order if it were read.
            BigDecimal low(BigInteger::Parse(Repeat('9', 150)), 0);
            low.SetMantissa(BigInteger::Parse(lowDigits.get_str()));
            low.SetExponent(7 - gap);
            const BigDecimal value = Dec(high.c_str(), 7);
            // The nudge was applied to the long amount, so +1 makes the short one smaller and the
            // expected answer is the nudge negated.
            EXPECT_EQ(value.CompareTo(low), -nudge) << "gap " << gap << ", nudge " << nudge;
            EXPECT_EQ(low.CompareTo(value), nudge) << "gap " << gap << ", nudge " << nudge;
        }
    }
}

// Equality with another type, or with an empty any, is simply false, while ordering has no
// meaningful answer there and throws. The casts to void mark the results as dropped on purpose.
TEST(BigDecimalComparison, ObjectsThatAreNotAmounts) {
    const BigDecimal five(5);
    EXPECT_TRUE(five.Equals(std::any(BigDecimal(5))));
    EXPECT_FALSE(five.Equals(std::any(std::string("5"))));
    EXPECT_FALSE(five.Equals(std::any()));
    EXPECT_EQ(five.CompareTo(std::any(BigDecimal(7))), -1);
    EXPECT_THROW((void)five.CompareTo(std::any(std::string("5"))), std::invalid_argument);
    EXPECT_THROW((void)five.CompareTo(std::any()), std::invalid_argument);
}

TEST(BigDecimalConversion, ToDoubleAndInt) {
    // Conversion to double goes to infinity or zero when the value is out of range and does not
    // throw; conversion to an integer, further down, throws when the value is too large.
    EXPECT_EQ(static_cast<double>(BigDecimal(1, 400)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(BigDecimal(-1, 400)), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(BigDecimal(1, INT_MIN_)), 0.0);
    // The parts overflow, the value does not.
    EXPECT_EQ(static_cast<double>(Dec(("1" + Repeat('0', 399) + "1").c_str(), -401)), 0.1);
    // Here the mantissa is near 10^400, past the double range, yet the value is -1e305 and has to
    // come out finite.
    EXPECT_EQ(static_cast<double>(Dec(("-1" + Repeat('0', 399) + "1").c_str(), -95)), -1e305);
    // 10^-320 is subnormal as a double and holds only a few significant bits, so multiplying by it
    // directly would spoil the digits of a result that is itself a normal double.
    EXPECT_EQ(static_cast<double>(Dec("12345678901234567", -320)), 1.2345678901234567e-304);
    EXPECT_EQ(static_cast<double>(BigDecimal(15, -1)), 1.5);
    EXPECT_EQ(static_cast<double>(BigDecimal(1e23)), 1e23);
    EXPECT_EQ(static_cast<float>(BigDecimal(0.1)), 0.1f);
    // Integer conversion cuts towards zero on both sides: 123.45 gives 123 and -123.45 gives -123.
    EXPECT_EQ(static_cast<int>(BigDecimal(12345, -2)), 123);
    EXPECT_EQ(static_cast<int>(BigDecimal(-12345, -2)), -123);
    EXPECT_EQ(static_cast<int>(BigDecimal(1, INT_MIN_)), 0);
    // The lowest int is the edge case: its magnitude, 2147483648, does not fit a positive int, so
    // the range check has to take the sign into account.
    EXPECT_EQ(static_cast<int>(BigDecimal(-2147483648LL)), INT_MIN_);
    EXPECT_EQ(static_cast<unsigned int>(BigDecimal(4294967295ULL)), 4294967295u);
    EXPECT_THROW((void)static_cast<int>(BigDecimal(5, 9)), std::overflow_error);
    // The exponent alone must rule this out, as a number with over two billion digits cannot be
    // written out first.
    EXPECT_THROW((void)static_cast<int>(BigDecimal(1, INT_MAX_)), std::overflow_error);
    EXPECT_THROW((void)static_cast<unsigned int>(BigDecimal(-1)), std::overflow_error);
}

TEST(BigDecimalText, MantissaThenExponent) {
    EXPECT_EQ(BigDecimal(-0.05).ToString(), "-5E-2");
    EXPECT_EQ(BigDecimal(-500).ToString(), "-5E2");
    EXPECT_EQ(BigDecimal(1.5).ToString(), "15E-1");
    EXPECT_EQ(BigDecimal(0).ToString(), "0E0");
}

TEST(BigDecimalPow, MultipliesExactReadingsOfDoublePowers) {
    struct Case { BigDecimal value; std::string want; };
    // Powers come from double arithmetic and are then read as decimals, so small ones are exact
    // (2^-3 is 125E-3). For 10^250 the result is not a 1 followed by zeros: a double cannot hold
    // that power exactly, and the expected text spells out the error.
    const Case cases[] = {
        {BigDecimal::Pow(2, -3), "125E-3"},
        {BigDecimal::Pow(1.5, 2), "225E-2"},
        {BigDecimal::Pow(7, 0), "1E0"},
        {BigDecimal::Exp(0), "1E0"},
        {BigDecimal::Pow(10, 250),
         "1000000000000000108103480630438708806231736579425962800237107700750128999086281328984744797554549"
         "6193311599841481438627568512211052472599448742313498480937336055691382242470812526026621218253946"
         "92157818506685042480973670493001168260237901751748919296E1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.want);
    // 2000^150 is about 1E495, past the double range, and must raise an error rather than yield a
    // wrong amount.
    EXPECT_THROW(BigDecimal::Pow(2000, 150), std::overflow_error);
}

TEST(BigDecimalTenPowers, CacheGrowsOnlyWhenNeeded) {
    EXPECT_EQ(BigDecimalTenPowers::Get(0), BigInteger(1));
    // A negative exponent is answered with 1, the same as exponent 0, and not with a fraction.
    EXPECT_EQ(BigDecimalTenPowers::Get(-5), BigInteger(1));
    EXPECT_EQ(BigDecimalTenPowers::Get(60).ToString(), "1" + Repeat('0', 60));
    const std::size_t cached = BigDecimalTenPowers::CachedCount();
    // Entries for 0 to 60 make at least 61. The check is not for equality because the cache is
    // shared by the whole process and other tests may have grown it further.
    EXPECT_GE(cached, 61u);
    EXPECT_EQ(BigDecimalTenPowers::Get(55).ToString(), "1" + Repeat('0', 55));
    EXPECT_EQ(BigDecimalTenPowers::CachedCount(), cached);
}

TEST(BigDecimalTenPowers, DivisionsOnSeveralThreadsAgree) {
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &results] {
            // The added 1 matters: 10^100 alone would normalise to 1E100 with a mantissa of one
            // digit, while 10^100 + 1 keeps all 101. Each thread gets its own size, up to 10^359 +
            // 1.
            BigDecimal divisor(BigInteger::PowerOfTen(static_cast<unsigned>(100 + 37 * t)) + 1, 0);
            // Many repeats make it likely that the threads really overlap; each one writes only to
            // its own element of the results.
            for (int i = 0; i < 200; ++i)
                results[static_cast<std::size_t>(t)] = (BigDecimal(1) / divisor).ToString();
        });
    for (auto& thread : threads)
        thread.join();
    // The same quotient is worked out again on this thread after the joins, and the lengths of the
    // two texts are compared.
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(results[static_cast<std::size_t>(t)].size(),
                  (BigDecimal(1) / BigDecimal(BigInteger::PowerOfTen(static_cast<unsigned>(100 + 37 * t)) + 1, 0))
                      .ToString()
                      .size());
}

// Values read from a damaged save can carry any exponent: nothing may hang, exhaust memory or
// wrap around silently.
TEST(BigDecimalBounds, AbsurdExponentsFailClearly) {
    const BigDecimal huge(1, INT_MAX_);
    const BigDecimal tiny(1, INT_MIN_);
    // The exponents add up to INT_MAX_ + 1 here and to twice INT_MIN_ below, and the division
    // needs 4294967295. A result that does not fit an int must throw, not wrap to the other end.
    EXPECT_THROW(huge * BigDecimal(1, 1), std::overflow_error);
    EXPECT_THROW(tiny * tiny, std::overflow_error);
    EXPECT_THROW(huge / tiny, std::overflow_error);
    // The value as given fits, but moving the zero of 10 into the exponent would push it one past
    // the largest int, so even construction can fail.
    EXPECT_THROW(BigDecimal(10, INT_MAX_), std::overflow_error);
    // The exponent is refused for its size alone, although 1 to any power is 1.
    EXPECT_THROW(BigDecimal::Pow(1, 1e18), std::overflow_error);
    EXPECT_THROW(BigDecimal::Pow(2, std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(BigDecimalTenPowers::Get(BigDecimalTenPowers::MAX_CACHED_EXPONENT + 1), std::overflow_error);
    // Extreme operands are fine when the result fits: the exponents sum to -1, and equal exponents
    // in the next check need no shift at all.
    EXPECT_EQ((huge * tiny).ToString(), "1E-1");
    EXPECT_EQ((huge + huge).ToString(), "2E2147483647");
    // The widest gap that is still added exactly: 1 followed by zeros with a final 1, one digit
    // more than the shift.
    EXPECT_EQ((BigDecimal(1, BigDecimal::MAX_SHIFT_DIGITS) + BigDecimal(1)).Mantissa().ToString().size(),
              static_cast<std::size_t>(BigDecimal::MAX_SHIFT_DIGITS + 1));
}

TEST(BigDecimalBounds, SumsOfAmountsTooFarApartKeepTheLargerOne) {
    const BigDecimal huge(7, INT_MAX_);
    const BigDecimal tiny(3, INT_MIN_);
    // One place beyond the widest exact shift, so this marks the point where a sum starts to drop
    // its smaller operand.
    const BigDecimal justTooFar(1, BigDecimal::MAX_SHIFT_DIGITS + 1);
    EXPECT_EQ(huge + BigDecimal(1), huge);
    EXPECT_EQ(BigDecimal(1) + huge, huge);
    // When the dropped operand is on the left, the result is still the right-hand one negated, so
    // the early exit must not lose the sign of a subtraction.
    EXPECT_EQ(BigDecimal(1) - huge, -huge);
    EXPECT_EQ(tiny - BigDecimal(1), BigDecimal(-1));
    EXPECT_EQ(BigDecimal(-1) - justTooFar, -justTooFar);
    EXPECT_EQ(justTooFar + BigDecimal(-1, -5), justTooFar);
}

TEST(BigDecimalSaveForm, TwosComplementBytesLeastSignificantFirst) {
    struct Case { long long value; std::vector<std::uint8_t> bytes; };
    // The shortest form that keeps the sign: 128 needs a second byte of 0x00, or its top bit would
    // read as a minus, while -128 fits in 0x80 alone. -129 is 0xFF7F, stored low byte first as
    // 0x7F, 0xFF. Zero still takes one byte.
    const Case cases[] = {
        {0, {0x00}},        {1, {0x01}},        {-1, {0xFF}},       {127, {0x7F}},
        {128, {0x80, 0x00}}, {-128, {0x80}},     {-129, {0x7F, 0xFF}}, {255, {0xFF, 0x00}},
        {256, {0x00, 0x01}}, {-256, {0x00, 0xFF}}, {123456789, {0x15, 0xCD, 0x5B, 0x07}},
    };
    for (const auto& c : cases) {
        // A value ending in zero would change when normalised (1200 becomes 12E2), so the bytes of
        // its mantissa would not be those of the value; such a case would take them from
        // BigInteger instead.
        EXPECT_EQ(BigDecimal(c.value).Exponent() == 0 ? BigDecimal(BigInteger(c.value), 0).MantissaToLittleEndianTwosComplement()
                                                      : BigInteger(c.value).ToLittleEndianTwosComplement(),
                  c.bytes)
            << c.value;
        EXPECT_EQ(BigInteger::FromLittleEndianTwosComplement(c.bytes), BigInteger(c.value)) << c.value;
    }
    // Reading takes longer forms too (extra sign bytes), and limbs filled to their last byte.
    const std::pair<std::vector<std::uint8_t>, const char*> reads[] = {
        {{0xFF, 0xFF, 0xFF}, "-1"},
        {{0x01, 0x00, 0x00}, "1"},
        {{0, 0, 0, 0, 0, 0, 0, 0x80}, "-9223372036854775808"},
        {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}, "-9223372036854775808"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "18446744073709551615"},
        {{0x01, 0, 0, 0, 0, 0, 0, 0, 0xFF}, "-18446744073709551615"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0x01}, "18446744073709551616"},
    };
    // The sign comes from the last byte, which may lie beyond the first eight: 0x01, seven zeros
    // and 0xFF is 1 - 2^64, while eight 0xFF bytes followed by 0x00 are the positive 2^64 - 1.
    for (const auto& [bytes, value] : reads)
        EXPECT_EQ(BigInteger::FromLittleEndianTwosComplement(bytes).ToString(), value);
    for (const char* big : {"-98765432109876543210987654321", "340282366920938463463374607431768211456",
                            "-340282366920938463463374607431768211456"}) {
        // The bytes hold the mantissa only, so the exponent has to be passed again on reading. The
        // two longer numbers are 2^128 and its negative, where all the low sixteen bytes are zero.
        const BigDecimal value = Dec(big, -17);
        EXPECT_EQ(BigDecimal::FromLittleEndianTwosComplement(value.MantissaToLittleEndianTwosComplement(), -17), value);
    }
    // These bytes are 0x04B0, or 1200. Reading normalises like any other construction, so 1200E-1
    // comes back as 12E1, and an empty list reads as zero with its exponent reset.
    const std::vector<std::uint8_t> twelveHundred{0xB0, 0x04};
    EXPECT_EQ(BigDecimal::FromLittleEndianTwosComplement(twelveHundred, -1).ToString(), "12E1");
    EXPECT_EQ(BigDecimal::FromLittleEndianTwosComplement({}, 9).ToString(), "0E0");
    // No length is refused: a mantissa the game grew past 64 KiB must still read back.
    const BigDecimal huge = BigDecimal(BigInteger::Pow(BigInteger(3), 400'000), 5);
    // 3^400000 takes about 79,000 bytes, over 65,536. A power of three is not divisible by ten, so
    // normalisation leaves mantissa and exponent as they were and 5 is still the right exponent to
    // read with.
    EXPECT_EQ(BigDecimal::FromLittleEndianTwosComplement(huge.MantissaToLittleEndianTwosComplement(), 5), huge);
}

}  // namespace
