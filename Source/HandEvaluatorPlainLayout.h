#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Source/HandClassification.h"
#include "Source/HandEvaluatorBits.h"

class Card;
class HandEvaluatorRules;

// The layout of a hand of plain cards, each of one suit and one value and no two alike, which is
// nearly every hand a player flips. Such a hand has no wildcard to match and no repeated card, so
// every search answers from counts and bit masks and gives what HandEvaluatorLayout gives.
//
// A hand holds at most eight cards (seven drawn and a joker's), so each card's value and suit
// numbers fit one byte lane of a word, and the cards of a value are found in all lanes at once.
class HandEvaluatorPlainLayout {
public:
    using Mask = hand_evaluator_bits::Mask;
    static constexpr int MAX_CARDS = 8;

    // Runs the evaluation ladder over the cards when they are a plain hand; false, leaving found
    // untouched, when they are not: more than MAX_CARDS cards, a null card, a card without exactly
    // one suit and one value, or a card with the suit and value of an earlier one (which may be the
    // same card).
    static bool TryClassify(const std::vector<std::shared_ptr<const Card>>& cards, const HandEvaluatorRules& rules,
                            HandClassification& found);

    // The searches of HandEvaluatorLayout, with the same meaning.
    bool FindBestMultiPair(int pair1Size, int pair2Size, HandClassification& found) const;
    bool FindBestTwoGroups(int group1Size, int group2Size, HandClassification& found) const;
    bool FindBestThreePairs(HandClassification& found) const;
    bool FindBestStraight(int length, HandClassification& found) const;
    bool FindBestStraightFlush(int length, int minSuitCards, HandClassification& found) const;
    bool FindRoyalFlush(Value maxValue, HandClassification& found) const;

    // The values, and the suits, that have at least k cards; the entries of a value or a suit.
    std::uint32_t ValuesWithAtLeast(int k) const { return withAtLeast[k] & hand_evaluator_bits::VALUE_BITS; }
    std::uint32_t SuitsWithAtLeast(int k) const { return withAtLeast[k] >> hand_evaluator_bits::SUIT_SHIFT; }
    Mask ByValue(int value) const;
    Mask BySuit(int suit) const;

private:
    // Files the cards; false, leaving the layout unusable, when the hand is not plain.
    bool Read(const std::vector<std::shared_ptr<const Card>>& cards);

    // The highest value of Two..Ace with at least firstSize cards that leaves another with at least
    // secondSize, and the highest such other; false when there is none. Plain values share no card.
    bool FindBestValuePair(int firstSize, int secondSize, int& first, int& second) const;
    // The values of a suit's cards.
    std::uint32_t SuitValues(int suit) const;
    // The entries of a suit whose value is one of the window's.
    Mask SuitEntriesIn(int suit, std::uint32_t window) const;
    // The first entry of each value of a window, in list order.
    Mask FirstOfEachValue(std::uint32_t window) const;
    // The values of the first window of the given length present in values: highest first, the
    // wheel right after Ten..Ace; 0 when there is none.
    static std::uint32_t BestWindow(std::uint32_t values, int length);

    int count = 0;
    // Bit v is set when some card has value v.
    std::uint32_t valuesPresent = 0;
    // The entries, as a mask.
    Mask entries = 0;
    // Byte lane i: entry i's value number in the low five bits and its suit number in the top
    // three; past the last entry, lanes unlike each other and any card.
    std::uint64_t faces = 0;
    // Bit v is set when value v has at least k cards, and bit SUIT_SHIFT + s when suit s does.
    std::array<std::uint32_t, HandClassification::MAX_INVOLVED + 1> withAtLeast;
};
