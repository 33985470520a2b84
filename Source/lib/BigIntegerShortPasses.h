#pragma once

#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

#include <gmp.h>

// Straight-line arithmetic on the few words of a short magnitude (least significant first): the
// products, sums and tests of amounts up to three limbs long. Every loop has a constant length, so
// each pass compiles to a fixed run of multiplies and carries with no branch on the operands.
// Results go straight to their destination, one word at a time: words gathered in a local array
// and copied out get merged into wide copies that stall on the narrow stores before them.
class BigIntegerShortPasses {
public:
    // x + y + carry in one word, the carry out left in carry.
    static mp_limb_t AddWithCarry(mp_limb_t x, mp_limb_t y, mp_limb_t& carry) {
#if defined(__x86_64__)
        // The carry flag itself, so that a run of these compiles to one chain of add-with-carry.
        unsigned long long sum = 0;
        carry = _addcarry_u64(static_cast<unsigned char>(carry), x, y, &sum);
        return sum;
#else
        return PortableAddWithCarry(x, y, carry);
#endif
    }

    // x - y - borrow in one word, the borrow out left in borrow.
    static mp_limb_t SubtractWithBorrow(mp_limb_t x, mp_limb_t y, mp_limb_t& borrow) {
#if defined(__x86_64__)
        unsigned long long difference = 0;
        borrow = _subborrow_u64(static_cast<unsigned char>(borrow), x, y, &difference);
        return difference;
#else
        return PortableSubtractWithBorrow(x, y, borrow);
#endif
    }

    // x * y in two words: the low one returned, the high one left in high.
    static mp_limb_t MultiplyWide(mp_limb_t x, mp_limb_t y, mp_limb_t& high) {
#if defined(__x86_64__)
        // One mul, its halves straight from the registers it writes: through a double-word
        // integer the compiler sends the high half through the stack.
        mp_limb_t low = 0;
        __asm__("mulq %3" : "=a"(low), "=d"(high) : "a"(x), "rm"(y) : "cc");
        return low;
#else
        return PortableMultiplyWide(x, y, high);
#endif
    }

    // (high, low) -= (highY, lowY) of two-word integers, modulo 2^128: one subtract and one
    // subtract-with-borrow, which the compiler otherwise spells with a compare beside them.
    static void SubtractTwoWords(mp_limb_t& high, mp_limb_t& low, mp_limb_t highY, mp_limb_t lowY) {
#if defined(__x86_64__)
        __asm__("subq %[lowY], %[low]\n\tsbbq %[highY], %[high]"
                : [low] "+r"(low), [high] "+r"(high)
                : [lowY] "rm"(lowY), [highY] "rm"(highY)
                : "cc");
#else
        PortableSubtractTwoWords(high, low, highY, lowY);
#endif
    }

    // The same four in plain C++, for other machines; compiled everywhere, so the tests hold them
    // to the x86-64 forms.
    static mp_limb_t PortableAddWithCarry(mp_limb_t x, mp_limb_t y, mp_limb_t& carry) {
        mp_limb_t sum = 0;
        const bool first = __builtin_add_overflow(x, y, &sum);
        const bool second = __builtin_add_overflow(sum, carry, &sum);
        carry = static_cast<mp_limb_t>(first || second);
        return sum;
    }
    static mp_limb_t PortableSubtractWithBorrow(mp_limb_t x, mp_limb_t y, mp_limb_t& borrow) {
        mp_limb_t difference = 0;
        const bool first = __builtin_sub_overflow(x, y, &difference);
        const bool second = __builtin_sub_overflow(difference, borrow, &difference);
        borrow = static_cast<mp_limb_t>(first || second);
        return difference;
    }
    static mp_limb_t PortableMultiplyWide(mp_limb_t x, mp_limb_t y, mp_limb_t& high) {
        const unsigned __int128 product = static_cast<unsigned __int128>(x) * y;
        high = static_cast<mp_limb_t>(product >> 64);
        return static_cast<mp_limb_t>(product);
    }
    static void PortableSubtractTwoWords(mp_limb_t& high, mp_limb_t& low, mp_limb_t highY, mp_limb_t lowY) {
        high = high - highY - static_cast<mp_limb_t>(low < lowY);
        low -= lowY;
    }

    // The N + M words of product = x * y, a row for each word of y: each row's products joined
    // into one run of words by a chain of add-with-carry, then added into the rows above it.
    // Always built into its caller: called, it would write the words out only to read them back.
    template <int N, int M>
    [[gnu::always_inline]] static void Multiply(mp_limb_t* product, const mp_limb_t (&x)[N], const mp_limb_t (&y)[M]) {
        for (int j = 0; j < M; ++j) {
            mp_limb_t low[N];
            mp_limb_t high[N];
            for (int i = 0; i < N; ++i)
                low[i] = MultiplyWide(x[i], y[j], high[i]);
            // The row: low[0], then low[i] + high[i - 1] with carries, then high[N - 1] + carry.
            mp_limb_t row[N + 1];
            mp_limb_t carry = 0;
            row[0] = low[0];
            for (int i = 1; i < N; ++i)
                row[i] = AddWithCarry(low[i], high[i - 1], carry);
            row[N] = high[N - 1] + carry;
            if (j == 0) {
                for (int i = 0; i <= N; ++i)
                    product[i] = row[i];
                continue;
            }
            carry = 0;
            for (int i = 0; i < N; ++i)
                product[i + j] = AddWithCarry(product[i + j], row[i], carry);
            product[N + j] = row[N] + carry;
        }
    }

    // words += addend over all K words; the caller knows the sum fits.
    template <int K, int N>
    static void AddInto(mp_limb_t* words, const mp_limb_t (&addend)[N]) {
        mp_limb_t carry = 0;
        for (int i = 0; i < K; ++i)
            words[i] = AddWithCarry(words[i], i < N ? addend[i] : 0, carry);
    }

    // words -= subtrahend over all K words; returns the borrow out, set when the subtrahend was
    // the larger (the words then hold the difference plus 2^(64 K)).
    template <int K, int N>
    static mp_limb_t SubtractFrom(mp_limb_t* words, const mp_limb_t (&subtrahend)[N]) {
        mp_limb_t borrow = 0;
        for (int i = 0; i < K; ++i)
            words[i] = SubtractWithBorrow(words[i], i < N ? subtrahend[i] : 0, borrow);
        return borrow;
    }

    // words = 2^(64 K) - words: the magnitude of a difference that borrowed out.
    template <int K>
    static void Negate(mp_limb_t* words) {
        mp_limb_t carry = 1;
        for (int i = 0; i < K; ++i)
            words[i] = AddWithCarry(~words[i], 0, carry);
    }

    // The sign of x - y (-1, 0 or 1), from one chain of borrows and no branch.
    template <int K>
    static int CompareWords(const mp_limb_t (&x)[K], const mp_limb_t (&y)[K]) {
        mp_limb_t borrow = 0;
        mp_limb_t left = 0;
        for (int i = 0; i < K; ++i)
            left |= SubtractWithBorrow(x[i], y[i], borrow);
        return static_cast<int>(left != 0) - 2 * static_cast<int>(borrow);
    }

    // The number of words up to the highest one in use (0 when all are zero). Short sums and
    // products all but always use one of their top three words, and then those three alone give
    // the count; otherwise, the width of a mask of the words in use. Neither is a chain of choices,
    // which a compiler may turn into branches on the words.
    template <int K>
    static int CountWords(const mp_limb_t* words) {
        if constexpr (K > 3) {
            const mp_limb_t topTwo = words[K - 1] | words[K - 2];
            if ((topTwo | words[K - 3]) != 0) [[likely]]
                return K - 2 + static_cast<int>(topTwo != 0) + static_cast<int>(words[K - 1] != 0);
        }
        unsigned int inUse = 0;
        for (int i = 0; i < K; ++i)
            inUse |= static_cast<unsigned int>(words[i] != 0) << i;
        return std::bit_width(inUse);
    }

    // Whether the magnitude is a multiple of ten (zero is). 2^64 is 1 modulo 5, so the words'
    // sum, its carries folded back in, keeps the magnitude's remainder; divisibility by five is then
    // one multiply by the inverse of five and one comparison.
    template <int K>
    static bool DivisibleByTen(const mp_limb_t* words) {
        unsigned __int128 total = 0;
        for (int i = 0; i < K; ++i)
            total += words[i];
        // Evenness is a coin toss: combined by arithmetic, not tested first.
        return ((words[0] & 1) == 0) & DivisibleByFive(total);
    }

    // Whether a double-word total is a multiple of five.
    static bool DivisibleByFive(unsigned __int128 total) {
        // The high word of a sum of a few words is small: folding it in overflows at most once.
        mp_limb_t folded = 0;
        const bool carry = __builtin_add_overflow(static_cast<mp_limb_t>(total), static_cast<mp_limb_t>(total >> 64),
                                                  &folded);
        folded += carry;
        return folded * INVERSE_OF_FIVE <= ~mp_limb_t{0} / 5;
    }

    // count words divided by ten in place, the magnitude known to be a multiple of ten: halved by
    // a shift, then divided exactly by five with its inverse modulo 2^64, lowest word first.
    static void DivideExactlyByTen(mp_limb_t* words, int count) {
        for (int i = 0; i < count; ++i)
            words[i] = (words[i] >> 1) | (i + 1 < count ? words[i + 1] << 63 : 0);
        mp_limb_t borrow = 0;
        for (int i = 0; i < count; ++i) {
            mp_limb_t word = 0;
            const bool under = __builtin_sub_overflow(words[i], borrow, &word);
            const mp_limb_t quotient = word * INVERSE_OF_FIVE;
            words[i] = quotient;
            borrow = static_cast<mp_limb_t>((static_cast<unsigned __int128>(quotient) * 5) >> 64) + under;
        }
    }

private:
    // 5 * INVERSE_OF_FIVE = 1 modulo 2^64.
    static constexpr mp_limb_t INVERSE_OF_FIVE = 0xCCCCCCCCCCCCCCCDull;
};
