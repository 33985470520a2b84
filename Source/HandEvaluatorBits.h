#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "Source/HandClassification.h"
#include "Source/Suit.h"
#include "Source/Value.h"

// The bit-set steps both evaluation layouts build their searches from. A set of cards is a mask
// over their positions in the evaluated list, and a set of values or suits a mask over their numbers.
namespace hand_evaluator_bits {

using Mask = std::uint64_t;

// Values and suits share one 32-bit plane: value v is bit v, suit s bit SUIT_SHIFT + s.
constexpr int VALUE_COUNT = VALUE_MAX + 1;
constexpr int SUIT_COUNT = SUIT_MAX + 1;
constexpr std::uint32_t VALUE_BITS = (1u << VALUE_COUNT) - 1;
constexpr std::uint32_t SUIT_BITS = (1u << SUIT_COUNT) - 1;
constexpr int SUIT_SHIFT = VALUE_COUNT;
static_assert(SUIT_SHIFT + SUIT_COUNT <= 32, "values and suits share one 32-bit plane");

constexpr int ACE = static_cast<int>(Value::Ace);
// No straight flush or royal flush stands in a suit of fewer cards.
constexpr int LOWEST_FLUSH_SUIT_CARDS = 5;
// The values that pair-based hands look at: Two to Ace.
constexpr std::uint32_t PAIR_VALUES = (1u << (ACE + 1)) - 1;

// A three-bit counter per value and suit, kept as bit planes over values and suits together, with
// a plane of those past seven: four registers count any hand, and pairs cost no more than singles.
struct PlaneCounter {
    static_assert(HandClassification::MAX_INVOLVED == 7, "counts up to seven are told apart");

    std::uint32_t ones = 0;
    std::uint32_t twos = 0;
    std::uint32_t fours = 0;
    std::uint32_t many = 0;

    // Counts one card, given as its word of value and suit bits.
    void Add(std::uint32_t word)
    {
        const std::uint32_t carryToTwos = ones & word;
        ones ^= word;
        const std::uint32_t carryToFours = twos & carryToTwos;
        twos ^= carryToTwos;
        many |= fours & carryToFours;
        fours ^= carryToFours;
    }

    // Entry k: the values and suits with at least k cards.
    std::array<std::uint32_t, HandClassification::MAX_INVOLVED + 1> WithAtLeast() const
    {
        return {0,
                ones | twos | fours | many,
                twos | fours | many,
                (twos & ones) | fours | many,
                fours | many,
                (fours & (twos | ones)) | many,
                (fours & twos) | many,
                (fours & twos & ones) | many};
    }
};

// Sets hold a handful of cards, so clearing the lowest member until none is left beats a library
// bit count on processors without a bit-count instruction.
inline int Count(Mask set)
{
    int members = 0;
    for (; set != 0; set &= set - 1)
        ++members;
    return members;
}

inline Mask Bit(int index) { return Mask{1} << index; }

inline Mask Lowest(Mask set) { return set & (~set + 1); }

inline int Highest(std::uint32_t values) { return 31 - std::countl_zero(values); }

// The first n members of a set.
inline Mask FirstOf(Mask set, int n)
{
    Mask first = 0;
    for (; n > 0 && set != 0; --n) {
        const Mask lowest = Lowest(set);
        first |= lowest;
        set ^= lowest;
    }
    return first;
}

// Appends the members of a set in list order.
inline void Append(HandClassification& found, Mask set)
{
    // The count stays in a register: a store into the byte array could change it, as far as the
    // compiler knows.
    int involvedCount = found.involvedCount;
    for (; set != 0; set &= set - 1) {
        if (involvedCount == HandClassification::MAX_INVOLVED)
            throw std::logic_error("HandEvaluator: a hand involves at most seven cards");
        found.involved[involvedCount++] = static_cast<std::uint8_t>(std::countr_zero(set));
    }
    found.involvedCount = involvedCount;
}

inline bool Found(HandClassification& found, Mask set)
{
    Append(found, set);
    return true;
}

// The searches both layouts answer alike from their counts and sets. Layout has ValuesWithAtLeast,
// SuitsWithAtLeast, ByValue and BySuit.

// n of a kind: the first multiSize cards of the highest value (of all 22) that has as many.
template <typename Layout>
bool FindBestMultiCard(const Layout& hand, int multiSize, HandClassification& found)
{
    const std::uint32_t candidates = hand.ValuesWithAtLeast(multiSize);
    return candidates != 0 && Found(found, FirstOf(hand.ByValue(Highest(candidates)), multiSize));
}

// The first suit, highest first, with at least size cards: its first size cards.
template <typename Layout>
bool FindFlushOfSize(const Layout& hand, int size, HandClassification& found)
{
    const std::uint32_t suits = hand.SuitsWithAtLeast(size);
    return suits != 0 && Found(found, FirstOf(hand.BySuit(Highest(suits)), size));
}

// The flush of the ladder: the first suit present, highest first, with five cards, or with four or
// three when allowed.
template <typename Layout>
bool FindFlush(const Layout& hand, bool allowFour, bool allowThree, HandClassification& found)
{
    // The highest suit that qualifies in any of the three ways; a higher suit with three or four
    // cards wins over a lower one with five.
    const std::uint32_t suits = hand.SuitsWithAtLeast(allowThree ? 3 : allowFour ? 4 : 5);
    if (suits == 0)
        return false;
    const int suit = Highest(suits);
    const bool five = ((hand.SuitsWithAtLeast(5) >> suit) & 1u) != 0;
    const bool four = allowFour && ((hand.SuitsWithAtLeast(4) >> suit) & 1u) != 0;
    return Found(found, FirstOf(hand.BySuit(suit), five ? 5 : four ? 4 : 3));
}

}  // namespace hand_evaluator_bits
