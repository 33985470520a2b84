#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Source/HandClassification.h"
#include "Source/HandEvaluatorBits.h"

class Card;
class HandEvaluatorRules;

// The working sets of one evaluation and the searches the ladder runs over them. Cards are named by
// their position in the evaluated list, and a set of cards is a bit mask over those positions, so a
// set's first n members are the first n in list order, as the ladder requires.
//
// Each entry's values and suits are kept as one bit word, and each value keeps the mask of its
// entries. The sets by value and by suit hold each card once: a card that is the same card as an
// earlier one (Card::IsSameCard) counts once. Straights over the whole hand match window values
// to list entries, as many as there are, and report the matched cards once each.
class HandEvaluatorLayout {
public:
    using Mask = hand_evaluator_bits::Mask;
    static constexpr int MAX_CARDS = 64;

    // At most MAX_CARDS cards; null entries carry no suit or value.
    explicit HandEvaluatorLayout(const std::vector<std::shared_ptr<const Card>>& cards);

    // Runs the evaluation ladder over the hand; false when no card carries any value.
    bool Classify(const HandEvaluatorRules& rules, HandClassification& found) const;

    // Full house or two pair, over Two..Ace: the first pair1Size + pair2Size cards of the union of
    // a first value's cards and a second value's.
    bool FindBestMultiPair(int pair1Size, int pair2Size, HandClassification& found) const;
    // Fuller house (4 + 3) or two trips (3 + 3), over Two..Ace: the first cards of two values, all
    // distinct.
    bool FindBestTwoGroups(int group1Size, int group2Size, HandClassification& found) const;
    // Three pairs over Two..Ace: the first two cards of three values, six distinct cards.
    bool FindBestThreePairs(HandClassification& found) const;
    // The highest straight of the given length over the whole list (the wheel counts for length 5).
    bool FindBestStraight(int length, HandClassification& found) const;
    // The first suit, highest first, with at least minSuitCards (and never fewer than five) cards
    // that holds a straight of the given length.
    bool FindBestStraightFlush(int length, int minSuitCards, HandClassification& found) const;
    // The first suit, highest first, with at least five cards that fills the five values up to maxValue.
    bool FindRoyalFlush(Value maxValue, HandClassification& found) const;

    // The values, and the suits, that have at least k cards, as masks over their numbers.
    std::uint32_t ValuesWithAtLeast(int k) const { return withAtLeast[k] & hand_evaluator_bits::VALUE_BITS; }
    std::uint32_t SuitsWithAtLeast(int k) const { return withAtLeast[k] >> hand_evaluator_bits::SUIT_SHIFT; }
    // The set of a value or suit: its entries without repeats.
    Mask ByValue(int value) const { return valueEntries[value] & distinct; }
    Mask BySuit(int suit) const { return SuitEntries(suit) & distinct; }

private:
    // The entries whose card has the suit, repeats included. Few hands ask, so it is read off
    // the entries' words.
    Mask SuitEntries(int suit) const;

    // Fills the first window of the given length (highest first, the wheel right after Ten..Ace)
    // that distinct entries of candidates can fill; the matched entries in found.
    bool FindStraightIn(Mask candidates, std::uint32_t present, int length, HandClassification& found) const;
    // Tries the windows starting at the given values, highest first.
    bool TryWindowsFrom(std::uint32_t starts, Mask candidates, int length, HandClassification& found) const;
    bool TryWindow(Mask candidates, const int* window, int length, Mask& matched) const;
    // Whether the entry is the same card as an earlier one, whose first entry it then notes.
    bool MarkRepeat(const std::shared_ptr<const Card>* list, int entry);
    void AddDistinct(Mask matched, HandClassification& found) const;

    int count = 0;
    // The entries that are not a repeat of an earlier card.
    Mask distinct = 0;
    // Cards with more than one value, which a straight must match with care.
    Mask wildcards = 0;
    // Bit v is set when some card has value v.
    std::uint32_t valuesPresent = 0;
    // Bit v is set when the set of value v holds at least k cards, and bit SUIT_SHIFT + s when the
    // set of suit s does (k = 1..7).
    std::array<std::uint32_t, HandClassification::MAX_INVOLVED + 1> withAtLeast;
    // For each entry, its values and its suits shifted by SUIT_SHIFT; valid for the first count.
    std::array<std::uint32_t, MAX_CARDS> filed;
    // For each value, the entries that have it, repeats included; valid for the values present.
    std::array<Mask, hand_evaluator_bits::VALUE_COUNT> valueEntries;
    // Whether some entry repeats an earlier card; only then is sameAs filled.
    bool hasRepeats = false;
    // For each entry, the first entry that is the same card.
    std::array<std::uint8_t, MAX_CARDS> sameAs;
};
