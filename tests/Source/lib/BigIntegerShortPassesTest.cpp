#include "Source/lib/BigIntegerShortPasses.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <random>
#include <vector>

namespace {

mpz_class ToMpz(const std::vector<mp_limb_t>& words) {
    mpz_class value;
    mpz_import(value.get_mpz_t(), words.size(), -1, sizeof(mp_limb_t), 0, 0, words.data());
    return value;
}

// Six-word magnitudes whose words sum past 2^64 (so the remainder's fold carries), all-ones words,
// and multiples of ten with one or several trailing zeros: the divisibility test agrees with
// GMP, and the exact division by ten gives GMP's quotient.
TEST(BigIntegerShortPasses, TestsAndDividesByTenExactly) {
    std::mt19937_64 random(10);
    std::vector<std::vector<mp_limb_t>> cases = {
        {~mp_limb_t{0}, ~mp_limb_t{0}, ~mp_limb_t{0}, ~mp_limb_t{0}, ~mp_limb_t{0}, ~mp_limb_t{0}},
        {10, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (int i = 0; i < 400; ++i) {
        std::vector<mp_limb_t> words(6);
        for (auto& word : words)
            word = random() % 3 == 0 ? ~mp_limb_t{0} - random() % 4 : random();
        cases.push_back(words);
        // The same magnitude times 10^k, cut back to six words, is a multiple of ten (most often).
        mpz_class scaled = ToMpz(words) * 1000;
        mpz_fdiv_r_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), 6 * 64 - 4);
        scaled -= scaled % 10;
        std::vector<mp_limb_t> multiple(6, 0);
        mpz_export(multiple.data(), nullptr, -1, sizeof(mp_limb_t), 0, 0, scaled.get_mpz_t());
        cases.push_back(multiple);
    }
    for (const auto& words : cases) {
        const mpz_class value = ToMpz(words);
        const bool divisible = mpz_divisible_ui_p(value.get_mpz_t(), 10) != 0;
        ASSERT_EQ(BigIntegerShortPasses::DivisibleByTen<6>(words.data()), divisible) << value.get_str();
        if (!divisible)
            continue;
        std::vector<mp_limb_t> quotient = words;
        BigIntegerShortPasses::DivideExactlyByTen(quotient.data(), 6);
        ASSERT_EQ(ToMpz(quotient), value / 10) << value.get_str();
    }
}

// The plain C++ word operations other machines use give what this machine's give, carries and
// high words included, at the edges and on seeded random words.
TEST(BigIntegerShortPasses, PortableWordOperationsMatchTheMachines) {
    std::mt19937_64 random(64);
    constexpr mp_limb_t ALL = ~mp_limb_t{0};
    std::vector<mp_limb_t> words = {0, 1, 2, ALL, ALL - 1, ALL / 2, ALL / 2 + 1};
    for (int i = 0; i < 200; ++i) words.push_back(random());
    for (const mp_limb_t x : words)
        for (const mp_limb_t y : words)
            for (const mp_limb_t in : {mp_limb_t{0}, mp_limb_t{1}}) {
                mp_limb_t carry = in, portableCarry = in;
                ASSERT_EQ(BigIntegerShortPasses::AddWithCarry(x, y, carry),
                          BigIntegerShortPasses::PortableAddWithCarry(x, y, portableCarry));
                ASSERT_EQ(carry, portableCarry) << x << " + " << y << " + " << in;
                mp_limb_t borrow = in, portableBorrow = in;
                ASSERT_EQ(BigIntegerShortPasses::SubtractWithBorrow(x, y, borrow),
                          BigIntegerShortPasses::PortableSubtractWithBorrow(x, y, portableBorrow));
                ASSERT_EQ(borrow, portableBorrow) << x << " - " << y << " - " << in;
                mp_limb_t high = 0, portableHigh = 0;
                ASSERT_EQ(BigIntegerShortPasses::MultiplyWide(x, y, high),
                          BigIntegerShortPasses::PortableMultiplyWide(x, y, portableHigh));
                ASSERT_EQ(high, portableHigh) << x << " * " << y;
                mp_limb_t differenceHigh = x, differenceLow = y, portableDifferenceHigh = x, portableDifferenceLow = y;
                BigIntegerShortPasses::SubtractTwoWords(differenceHigh, differenceLow, y, x + in);
                BigIntegerShortPasses::PortableSubtractTwoWords(portableDifferenceHigh, portableDifferenceLow, y, x + in);
                ASSERT_EQ(differenceHigh, portableDifferenceHigh) << x << ":" << y << " - " << y << ":" << x + in;
                ASSERT_EQ(differenceLow, portableDifferenceLow) << x << ":" << y << " - " << y << ":" << x + in;
            }
}

}  // namespace
