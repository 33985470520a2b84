#include "Source/HandEvaluatorPlainLayout.h"

#include <algorithm>
#include <bit>

#include "Source/Card.h"
#include "Source/HandEvaluatorBits.h"
#include "Source/HandEvaluatorLadder.h"

namespace {

using namespace hand_evaluator_bits;

constexpr int TEN = static_cast<int>(Value::Ten);
constexpr std::uint32_t WHEEL_VALUES = (1u << ACE) | 0xFu;

constexpr std::uint64_t LANE_ONES = 0x0101010101010101ull;
constexpr std::uint64_t LANE_LOW_BITS = 0x7F7F7F7F7F7F7F7Full;
constexpr int VALUE_FIELD_BITS = 5;
constexpr std::uint64_t VALUE_FIELDS = 0x1Full * LANE_ONES;
// Lane i past the hand holds 0xF8 + i, a value number no card has.
constexpr std::uint64_t UNUSED_LANES = 0xFFFEFDFCFBFAF9F8ull;
static_assert(VALUE_MAX < (0xF8 & 0x1F) && SUIT_MAX < 8, "a card's numbers fit one lane below the unused lanes");

// The top bit of each lane that is zero, without a borrow from one lane into the next.
std::uint64_t ZeroLaneTops(std::uint64_t lanes)
{
    return ~(((lanes & LANE_LOW_BITS) + LANE_LOW_BITS) | lanes | LANE_LOW_BITS);
}

// Bit i is set when byte lane i of lanes is zero.
Mask ZeroLanes(std::uint64_t lanes)
{
    // Gathers the lanes' top bits into the low byte, lane i to bit i.
    return ((ZeroLaneTops(lanes) >> 7) * 0x0102040810204080ull) >> 56;
}

}  // namespace

bool HandEvaluatorPlainLayout::Read(const std::vector<std::shared_ptr<const Card>>& cards)
{
    if (cards.size() > static_cast<std::size_t>(MAX_CARDS))
        return false;
    const int entryCount = static_cast<int>(cards.size());
    const std::shared_ptr<const Card>* list = cards.data();
    std::uint64_t lanes = 0;
    PlaneCounter counts;
    for (int i = 0; i < entryCount; ++i) {
        const Card* card = list[i].get();
        if (card == nullptr)
            return false;
        const std::uint32_t value = card->Value.Bits() & VALUE_BITS;
        const std::uint32_t suit = card->Suit.Bits() & SUIT_BITS;
        // A card without a value or suit gets a number past the last, whose bit it lacks.
        const auto valueNumber = static_cast<std::uint32_t>(std::countr_zero(value | 1u << VALUE_COUNT));
        const auto suitNumber = static_cast<std::uint32_t>(std::countr_zero(suit | 1u << SUIT_COUNT));
        if (((value ^ (1u << valueNumber)) | (suit ^ (1u << suitNumber))) != 0)
            return false;
        lanes |= std::uint64_t{valueNumber | suitNumber << VALUE_FIELD_BITS} << (8 * i);

        counts.Add(value | suit << SUIT_SHIFT);
    }
    if (entryCount < MAX_CARDS)
        lanes |= UNUSED_LANES & (~std::uint64_t{0} << (8 * entryCount));
    // A card alike an earlier one may be a repeat, which only the general layout tells apart.
    // Comparing the lanes with the lanes turned by one to four places compares every two.
    std::uint64_t alike = 0;
    for (int turn = 8; turn <= 32; turn += 8)
        alike |= ZeroLaneTops(lanes ^ std::rotr(lanes, turn));
    if (alike != 0)
        return false;

    count = entryCount;
    entries = (Mask{1} << entryCount) - 1;
    faces = lanes;
    withAtLeast = counts.WithAtLeast();
    valuesPresent = withAtLeast[1] & VALUE_BITS;
    return true;
}

// The layout stays a local of one routine with the searches built into the ladder, so that its
// counts are kept in registers and most searches fold to a test of one mask.
[[gnu::flatten]] bool HandEvaluatorPlainLayout::TryClassify(const std::vector<std::shared_ptr<const Card>>& cards,
                                                            const HandEvaluatorRules& rules, HandClassification& found)
{
    HandEvaluatorPlainLayout hand;
    if (!hand.Read(cards))
        return false;
    // Most hands are flipped before any unlock, under the classic ten alone.
    return rules.EnablesExtendedTypes() ? HandEvaluatorLadder::Run<true>(hand, rules, found)
                                        : HandEvaluatorLadder::Run<false>(hand, rules, found);
}

HandEvaluatorPlainLayout::Mask HandEvaluatorPlainLayout::ByValue(int value) const
{
    return ZeroLanes((faces ^ static_cast<std::uint64_t>(value) * LANE_ONES) & VALUE_FIELDS);
}

HandEvaluatorPlainLayout::Mask HandEvaluatorPlainLayout::BySuit(int suit) const
{
    return ZeroLanes((faces ^ static_cast<std::uint64_t>(suit << VALUE_FIELD_BITS) * LANE_ONES) & ~VALUE_FIELDS) &
           entries;
}

std::uint32_t HandEvaluatorPlainLayout::SuitValues(int suit) const
{
    std::uint32_t values = 0;
    for (Mask rest = BySuit(suit); rest != 0; rest &= rest - 1)
        values |= 1u << ((faces >> (8 * std::countr_zero(rest))) & 0x1F);
    return values;
}

HandEvaluatorPlainLayout::Mask HandEvaluatorPlainLayout::SuitEntriesIn(int suit, std::uint32_t window) const
{
    Mask inWindow = 0;
    for (Mask rest = BySuit(suit); rest != 0; rest &= rest - 1) {
        const int entry = std::countr_zero(rest);
        inWindow |= Mask{(window >> ((faces >> (8 * entry)) & 0x1F)) & 1u} << entry;
    }
    return inWindow;
}

HandEvaluatorPlainLayout::Mask HandEvaluatorPlainLayout::FirstOfEachValue(std::uint32_t window) const
{
    Mask firsts = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t value = 1u << ((faces >> (8 * i)) & 0x1F);
        firsts |= Mask{(window & value) != 0} << i;
        window &= ~value;
    }
    return firsts;
}

std::uint32_t HandEvaluatorPlainLayout::BestWindow(std::uint32_t values, int length)
{
    if (length < 2 || length > HandClassification::MAX_INVOLVED)
        return 0;
    // Bit s of starts: every value of the window s .. s + length - 1 is present.
    std::uint32_t starts = values;
    for (int i = 1; i < length; ++i)
        starts &= values >> i;
    const std::uint32_t run = (1u << length) - 1;
    if (length == 5) {
        // The wheel's highest value is the ace, so it comes right after Ten..Ace.
        const std::uint32_t fromTen = starts & ~((1u << TEN) - 1);
        if (fromTen != 0)
            return run << Highest(fromTen);
        if ((values & WHEEL_VALUES) == WHEEL_VALUES)
            return WHEEL_VALUES;
    }
    return starts != 0 ? run << Highest(starts) : 0;
}

bool HandEvaluatorPlainLayout::FindBestValuePair(int firstSize, int secondSize, int& first, int& second) const
{
    for (std::uint32_t firsts = ValuesWithAtLeast(firstSize) & PAIR_VALUES; firsts != 0;) {
        first = Highest(firsts);
        firsts ^= 1u << first;
        const std::uint32_t seconds = ValuesWithAtLeast(secondSize) & PAIR_VALUES & ~(1u << first);
        if (seconds != 0) {
            second = Highest(seconds);
            return true;
        }
    }
    return false;
}

bool HandEvaluatorPlainLayout::FindBestMultiPair(int pair1Size, int pair2Size, HandClassification& found) const
{
    int first = 0, second = 0;
    if (!FindBestValuePair(pair1Size, pair2Size, first, second))
        return false;
    // The values' sets never share a card, so the second value always adds enough.
    const int size = pair1Size + pair2Size;
    const Mask firstCards = ByValue(first);
    Append(found, FirstOf(firstCards, size));
    return Found(found, FirstOf(ByValue(second), size - Count(firstCards)));
}

bool HandEvaluatorPlainLayout::FindBestTwoGroups(int group1Size, int group2Size, HandClassification& found) const
{
    int first = 0, second = 0;
    if (!FindBestValuePair(group1Size, group2Size, first, second))
        return false;
    Append(found, FirstOf(ByValue(first), group1Size));
    return Found(found, FirstOf(ByValue(second), group2Size));
}

bool HandEvaluatorPlainLayout::FindBestThreePairs(HandClassification& found) const
{
    std::uint32_t pairValues = ValuesWithAtLeast(2) & PAIR_VALUES;
    if (Count(pairValues) < 3)
        return false;
    for (int pair = 0; pair < 3; ++pair) {
        const int value = Highest(pairValues);
        pairValues ^= 1u << value;
        Append(found, FirstOf(ByValue(value), 2));
    }
    return true;
}

bool HandEvaluatorPlainLayout::FindBestStraight(int length, HandClassification& found) const
{
    const std::uint32_t window = BestWindow(valuesPresent, length);
    return window != 0 && Found(found, FirstOfEachValue(window));
}

bool HandEvaluatorPlainLayout::FindBestStraightFlush(int length, int minSuitCards, HandClassification& found) const
{
    for (std::uint32_t suits = SuitsWithAtLeast(std::max(LOWEST_FLUSH_SUIT_CARDS, minSuitCards)); suits != 0;) {
        const int suit = Highest(suits);
        suits ^= 1u << suit;
        const std::uint32_t window = BestWindow(SuitValues(suit), length);
        if (window != 0)
            return Found(found, SuitEntriesIn(suit, window));
    }
    return false;
}

bool HandEvaluatorPlainLayout::FindRoyalFlush(Value maxValue, HandClassification& found) const
{
    const std::uint32_t suits = SuitsWithAtLeast(LOWEST_FLUSH_SUIT_CARDS);
    if (suits == 0)
        return false;
    const int top = static_cast<int>(maxValue);
    const std::uint32_t window = (1u << (top + 1)) - (1u << (top - 4));
    if ((valuesPresent & window) != window)
        return false;
    for (std::uint32_t rest = suits; rest != 0;) {
        const int suit = Highest(rest);
        rest ^= 1u << suit;
        if ((SuitValues(suit) & window) == window)
            return Found(found, SuitEntriesIn(suit, window));
    }
    return false;
}
