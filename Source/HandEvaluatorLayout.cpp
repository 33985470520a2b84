#include "Source/HandEvaluatorLayout.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <stdexcept>

#include "Source/Card.h"
#include "Source/HandEvaluatorBits.h"
#include "Source/HandEvaluatorLadder.h"

namespace {

using namespace hand_evaluator_bits;

// Maximum matching of window values to distinct cards, trying each value's cards in list order
// and moving a card to another of its values when that frees it.
class WindowMatcher {
public:
    explicit WindowMatcher(const Mask* canPlay) : canPlay(canPlay) {}

    bool Augment(int valueIndex)
    {
        Mask options = canPlay[valueIndex];
        while ((options &= ~seen) != 0) {
            const int card = std::countr_zero(options);
            seen |= Bit(card);
            if ((matched & Bit(card)) == 0 || Augment(holder[card])) {
                holder[card] = static_cast<std::int8_t>(valueIndex);
                matched |= Bit(card);
                return true;
            }
        }
        return false;
    }

    void StartStep() { seen = 0; }

    // The cards holding a value; a card once matched keeps some value.
    Mask Matched() const { return matched; }

private:
    const Mask* canPlay;
    Mask seen = 0;
    Mask matched = 0;
    // The window value a card holds; valid for the cards in matched.
    std::array<std::int8_t, HandEvaluatorLayout::MAX_CARDS> holder;
};

}  // namespace

HandEvaluatorLayout::HandEvaluatorLayout(const std::vector<std::shared_ptr<const Card>>& cards)
    : count(static_cast<int>(cards.size()))
{
    if (cards.size() > static_cast<std::size_t>(MAX_CARDS))
        throw std::length_error("HandEvaluator: at most 64 cards can be evaluated at once");

    // The loop works on locals and writes the members once at the end, so that its stores into
    // the masks cannot make the compiler reload anything.
    const int entryCount = count;
    const std::shared_ptr<const Card>* list = cards.data();
    Mask distinctEntries = entryCount == MAX_CARDS ? ~Mask{0} : Bit(entryCount) - 1;
    Mask wildEntries = 0;
    PlaneCounter counts;
    // A filter of the value list identities rules out most repeats without a scan.
    Mask listFilter = 0;
    for (int i = 0; i < entryCount; ++i) {
        filed[i] = 0;
        const Card* card = list[i].get();
        if (card == nullptr)
            continue;
        // The lists of one deck have consecutive identities; a multiplicative hash spreads them out.
        const Mask filterBit = Bit(static_cast<int>((card->Value.Identity() * 0x9E3779B97F4A7C15ull) >> 58));
        const bool repeat = (listFilter & filterBit) != 0 && MarkRepeat(list, i);
        listFilter |= filterBit;

        const std::uint32_t values = card->Value.Bits() & VALUE_BITS;
        const std::uint32_t suits = card->Suit.Bits() & SUIT_BITS;
        wildEntries |= Mask{(values & (values - 1)) != 0} << i;
        const std::uint32_t word = values | suits << SUIT_SHIFT;
        filed[i] = word;
        // A repeat fills a straight's place like any entry, but sets hold the card once.
        if (repeat) {
            distinctEntries &= ~Bit(i);
            continue;
        }
        counts.Add(word);
    }
    distinct = distinctEntries;
    wildcards = wildEntries;
    withAtLeast = counts.WithAtLeast();
    valuesPresent = withAtLeast[1] & VALUE_BITS;

    // Only the values present are ever looked up, so only their sets are cleared before filing;
    // clearing all of them takes a slow-starting string store.
    for (std::uint32_t rest = valuesPresent; rest != 0; rest &= rest - 1)
        valueEntries[std::countr_zero(rest)] = 0;
    for (int i = 0; i < entryCount; ++i)
        for (std::uint32_t rest = filed[i] & VALUE_BITS; rest != 0; rest &= rest - 1)
            valueEntries[std::countr_zero(rest)] |= Bit(i);
}

// The searches are built into the ladder, where most of them fold to a test of one mask.
[[gnu::flatten]] bool HandEvaluatorLayout::Classify(const HandEvaluatorRules& rules, HandClassification& found) const
{
    return HandEvaluatorLadder::Run(*this, rules, found);
}

Mask HandEvaluatorLayout::SuitEntries(int suit) const
{
    Mask suitEntries = 0;
    for (int i = 0; i < count; ++i)
        suitEntries |= Mask{(filed[i] >> (SUIT_SHIFT + suit)) & 1u} << i;
    return suitEntries;
}

bool HandEvaluatorLayout::MarkRepeat(const std::shared_ptr<const Card>* list, int entry)
{
    const Card& card = *list[entry];
    for (int j = 0; j < entry; ++j) {
        if (list[j] == nullptr || !list[j]->Value.IsSameList(card.Value) || !list[j]->IsSameCard(card))
            continue;
        if (!hasRepeats) {
            for (int k = 0; k < count; ++k)
                sameAs[k] = static_cast<std::uint8_t>(k);
            hasRepeats = true;
        }
        sameAs[entry] = sameAs[j];
        return true;
    }
    return false;
}

bool HandEvaluatorLayout::FindBestMultiPair(int pair1Size, int pair2Size, HandClassification& found) const
{
    const int size = pair1Size + pair2Size;
    for (std::uint32_t firsts = ValuesWithAtLeast(pair1Size) & PAIR_VALUES; firsts != 0;) {
        const int first = Highest(firsts);
        firsts ^= 1u << first;
        const Mask firstCards = ByValue(first);
        const int firstCount = Count(firstCards);
        for (std::uint32_t seconds = ValuesWithAtLeast(pair2Size) & PAIR_VALUES & ~(1u << first); seconds != 0;) {
            const int second = Highest(seconds);
            seconds ^= 1u << second;
            const Mask added = ByValue(second) & ~firstCards;
            if (firstCount + Count(added) < size)
                continue;
            Append(found, FirstOf(firstCards, size));
            return Found(found, FirstOf(added, size - firstCount));
        }
    }
    return false;
}

bool HandEvaluatorLayout::FindBestTwoGroups(int group1Size, int group2Size, HandClassification& found) const
{
    for (std::uint32_t firsts = ValuesWithAtLeast(group1Size) & PAIR_VALUES; firsts != 0;) {
        const int first = Highest(firsts);
        firsts ^= 1u << first;
        const Mask firstCards = FirstOf(ByValue(first), group1Size);
        for (std::uint32_t seconds = ValuesWithAtLeast(group2Size) & PAIR_VALUES & ~(1u << first); seconds != 0;) {
            const int second = Highest(seconds);
            seconds ^= 1u << second;
            const Mask secondCards = FirstOf(ByValue(second), group2Size);
            if ((firstCards & secondCards) != 0)
                continue;
            Append(found, firstCards);
            return Found(found, secondCards);
        }
    }
    return false;
}

bool HandEvaluatorLayout::FindBestThreePairs(HandClassification& found) const
{
    const std::uint32_t pairValues = ValuesWithAtLeast(2) & PAIR_VALUES;
    if (Count(pairValues) < 3)
        return false;
    std::array<Mask, ACE + 1> pairs{};
    int pairCount = 0;
    for (std::uint32_t values = pairValues; values != 0;) {
        const int value = Highest(values);
        values ^= 1u << value;
        pairs[pairCount++] = FirstOf(ByValue(value), 2);
    }

    for (int a = 0; a < pairCount; ++a)
        for (int b = 0; b < pairCount; ++b) {
            if (b == a || (pairs[a] & pairs[b]) != 0)
                continue;
            for (int c = 0; c < pairCount; ++c) {
                if (c == a || c == b || ((pairs[a] | pairs[b]) & pairs[c]) != 0)
                    continue;
                Append(found, pairs[a]);
                Append(found, pairs[b]);
                return Found(found, pairs[c]);
            }
        }
    return false;
}

bool HandEvaluatorLayout::FindBestStraight(int length, HandClassification& found) const
{
    const Mask everyEntry = count == MAX_CARDS ? ~Mask{0} : Bit(count) - 1;
    if (distinct == everyEntry)
        return FindStraightIn(everyEntry, valuesPresent, length, found);
    HandClassification straight;
    if (!FindStraightIn(everyEntry, valuesPresent, length, straight))
        return false;
    Mask matched = 0;
    for (int i = 0; i < straight.involvedCount; ++i)
        matched |= Bit(straight.involved[i]);
    AddDistinct(matched, found);
    return true;
}

bool HandEvaluatorLayout::FindBestStraightFlush(int length, int minSuitCards, HandClassification& found) const
{
    for (std::uint32_t suits = SuitsWithAtLeast(std::max(LOWEST_FLUSH_SUIT_CARDS, minSuitCards)); suits != 0;) {
        const int suit = Highest(suits);
        suits ^= 1u << suit;
        const Mask suitCards = BySuit(suit);
        std::uint32_t present = 0;
        for (Mask rest = suitCards; rest != 0; rest &= rest - 1)
            present |= filed[std::countr_zero(rest)];
        if (FindStraightIn(suitCards, present & VALUE_BITS, length, found))
            return true;
    }
    return false;
}

bool HandEvaluatorLayout::FindRoyalFlush(Value maxValue, HandClassification& found) const
{
    const std::uint32_t suits = SuitsWithAtLeast(LOWEST_FLUSH_SUIT_CARDS);
    if (suits == 0)
        return false;
    const int top = static_cast<int>(maxValue);
    const int window[] = {top - 4, top - 3, top - 2, top - 1, top};
    const std::uint32_t windowValues = (1u << (top + 1)) - (1u << (top - 4));
    if ((valuesPresent & windowValues) != windowValues)
        return false;
    for (std::uint32_t rest = suits; rest != 0;) {
        const int suit = Highest(rest);
        rest ^= 1u << suit;
        Mask matched = 0;
        if (TryWindow(BySuit(suit), window, 5, matched))
            return Found(found, matched);
    }
    return false;
}

// Kept out of line: the ladder has a dozen straight searches, and each would carry its own copy.
[[gnu::noinline]] bool HandEvaluatorLayout::FindStraightIn(Mask candidates, std::uint32_t present, int length,
                                                           HandClassification& found) const
{
    if (candidates == 0 || length < 2 || length > HandClassification::MAX_INVOLVED)
        return false;
    // Bit s of starts: every value of the window s .. s + length - 1 has a card.
    std::uint32_t starts = present;
    for (int i = 1; i < length; ++i)
        starts &= present >> i;
    if (length != 5)
        return TryWindowsFrom(starts, candidates, length, found);

    // Windows go by their highest value, descending; the wheel's highest value is the ace, so it
    // comes right after Ten..Ace.
    constexpr int TEN = ACE - 4;
    const std::uint32_t fromTen = starts & ~((1u << TEN) - 1);
    if (TryWindowsFrom(fromTen, candidates, length, found))
        return true;
    static constexpr int WHEEL[] = {ACE, 0, 1, 2, 3};
    static constexpr std::uint32_t WHEEL_VALUES = (1u << ACE) | 0xFu;
    Mask matched = 0;
    if ((present & WHEEL_VALUES) == WHEEL_VALUES && TryWindow(candidates, WHEEL, 5, matched))
        return Found(found, matched);
    return TryWindowsFrom(starts & ~fromTen, candidates, length, found);
}

bool HandEvaluatorLayout::TryWindowsFrom(std::uint32_t starts, Mask candidates, int length,
                                         HandClassification& found) const
{
    static constexpr int RUN[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    static_assert(std::size(RUN) == VALUE_COUNT, "one entry per value");
    while (starts != 0) {
        const int start = Highest(starts);
        starts ^= 1u << start;
        Mask matched = 0;
        if (TryWindow(candidates, RUN + start, length, matched))
            return Found(found, matched);
    }
    return false;
}

bool HandEvaluatorLayout::TryWindow(Mask candidates, const int* window, int length, Mask& matched) const
{
    Mask canPlay[HandClassification::MAX_INVOLVED];
    Mask playable = 0;
    Mask firsts = 0;
    for (int i = 0; i < length; ++i) {
        canPlay[i] = valueEntries[window[i]] & candidates;
        if (canPlay[i] == 0)
            return false;
        playable |= canPlay[i];
        firsts |= Lowest(canPlay[i]);
    }

    // A wildcard makes its values present, but fills one place only: most windows a wildcard
    // opens have fewer cards than places.
    if (Count(playable) < length)
        return false;
    // When each value's first card is a different card, the matching takes exactly those; that is
    // always so without wildcards, where a card can stand for one window value only.
    if (Count(firsts) == length) {
        matched = firsts;
        return true;
    }

    WindowMatcher matcher(canPlay);
    for (int i = 0; i < length; ++i) {
        matcher.StartStep();
        if (!matcher.Augment(i))
            return false;
    }
    matched = matcher.Matched();
    return true;
}

void HandEvaluatorLayout::AddDistinct(Mask matched, HandClassification& found) const
{
    Mask seenCards = 0;
    for (; matched != 0; matched &= matched - 1) {
        const int entry = std::countr_zero(matched);
        const Mask card = Bit(sameAs[entry]);
        if ((seenCards & card) == 0) {
            seenCards |= card;
            Append(found, Bit(entry));
        }
    }
}
