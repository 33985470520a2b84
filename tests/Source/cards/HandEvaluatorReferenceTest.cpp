// Compares the evaluator with a plain, step-by-step rendering of the ladder's rules on many random
// hands, wildcards and repeated cards included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Source/Card.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreAscensionUpgrades.h"

namespace {

using CardPtr = std::shared_ptr<const Card>;
using Cards = std::vector<CardPtr>;

// An insertion-ordered set with the game's card identity.
struct RefSet {
    // Cards stay in the order of their first arrival, and that order decides which ones First
    // returns.
    Cards items;
    // Of several cards that IsSameCard takes for one, only the first is kept. The scan is linear
    // because sameness is neither pointer equality nor something the items are sorted by.
    void Add(const CardPtr& card)
    {
        for (const auto& item : items)
            if (item->IsSameCard(*card))
                return;
        items.push_back(card);
    }
    int Size() const { return static_cast<int>(items.size()); }
    // Needs n to be no larger than Size(), or the end iterator would lie past the vector; the
    // callers check the size before they ask.
    Cards First(int n) const { return Cards(items.begin(), items.begin() + n); }
};

// The cards of a come first, followed by those of b not yet present. A wildcard that belongs to
// both groups counts once, so the size tells whether enough separate cards exist.
RefSet Union(const Cards& a, const Cards& b)
{
    RefSet set;
    for (const auto& card : a)
        set.Add(card);
    for (const auto& card : b)
        set.Add(card);
    return set;
}

// Holds the rules of one round and one hand grouped by value and by suit. The test sets enabled
// and maxValue before it calls Evaluate, which fills the two maps without clearing them, so each
// hand needs a fresh object.
struct Reference {
    std::set<HandType> enabled;
    int maxValue = 12;
    std::map<int, RefSet> byValue;
    std::map<int, RefSet> bySuit;

    bool On(HandType handType) const { return enabled.count(handType) > 0; }

    // Looks for a card for window position r by the augmenting path method of bipartite matching:
    // a free card is taken, and a held one is taken if its holder can move to another card. With
    // canPlay {{0, 1}, {0}}, position 0 first takes card 0; position 1 then finds it held,
    // position 0 moves to card 1, and both are served.
    static bool Augment(int r, const std::vector<std::vector<int>>& canPlay, std::vector<int>& assigned,
                        std::vector<bool>& seen)
    {
        for (int c : canPlay[r]) {
            if (seen[c])
                continue;
            // Marking the card before the recursion keeps a chain of moves from coming back to it
            // and running forever.
            seen[c] = true;
            if (assigned[c] == -1 || Augment(assigned[c], canPlay, assigned, seen)) {
                assigned[c] = r;
                return true;
            }
        }
        return false;
    }

    // Tells whether each value of the window can be played by a different entry of cards. A greedy
    // choice would not do with wildcards, since the first card that fits may be the only one for a
    // later value. Entries count by position, so one card held twice may fill two values.
    static std::optional<Cards> TryWindow(const std::vector<std::set<int>>& ranks, const std::vector<int>& window,
                                          const Cards& cards)
    {
        std::vector<std::vector<int>> canPlay;
        for (int value : window) {
            std::vector<int> players;
            for (std::size_t c = 0; c < cards.size(); ++c)
                if (ranks[c].count(value))
                    players.push_back(static_cast<int>(c));
            if (players.empty())
                return std::nullopt;
            canPlay.push_back(players);
        }
        std::vector<int> assigned(cards.size(), -1);
        // Positions are placed one after another, each with its own seen list. One failure settles
        // the matter, because no rearrangement of the earlier positions could make room.
        for (std::size_t r = 0; r < window.size(); ++r) {
            std::vector<bool> seen(cards.size(), false);
            if (!Augment(static_cast<int>(r), canPlay, assigned, seen))
                return std::nullopt;
        }
        // The cards come back in the order of the hand, not in the order of the window.
        Cards involved;
        for (std::size_t c = 0; c < cards.size(); ++c)
            if (assigned[c] != -1)
                involved.push_back(cards[c]);
        return involved;
    }

    static std::vector<std::set<int>> Ranks(const Cards& cards)
    {
        std::vector<std::set<int>> ranks;
        for (const auto& card : cards) {
            std::set<int> values;
            for (Value value : card->Value)
                values.insert(static_cast<int>(value));
            ranks.push_back(values);
        }
        return ranks;
    }

    static std::optional<Cards> FindBestStraight(const Cards& cards, int length)
    {
        if (cards.empty() || length < 2)
            return std::nullopt;
        std::vector<std::vector<int>> windows;
        // The last start is 22 - length, so the highest window ends at value 21: for length 5 the
        // starts run from 0 to 17.
        for (int s = 0; s <= 22 - length; ++s) {
            std::vector<int> window;
            for (int v = s; v < s + length; ++v)
                window.push_back(v);
            windows.push_back(window);
        }
        // The one window that wraps, with value 12 below values 0 to 3. It exists for five cards
        // only; shorter and longer straights do not wrap.
        if (length == 5)
            windows.push_back({12, 0, 1, 2, 3});
        // Windows are ordered by their highest value, so the wrapping one ranks with 12. The
        // stable sort leaves it just behind 8 to 12, where it was added later, and ahead of 7 to
        // 11.
        std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
            return *std::max_element(a.begin(), a.end()) > *std::max_element(b.begin(), b.end());
        });
        const auto ranks = Ranks(cards);
        // The first window that can be filled is the answer, as the order above is the ranking.
        for (const auto& window : windows)
            if (auto involved = TryWindow(ranks, window, cards))
                return involved;
        return std::nullopt;
    }

    std::optional<Cards> MultiCard(int size) const
    {
        // The highest value with enough cards wins, and of its cards those that come first in the
        // hand are taken.
        for (int v = 21; v >= 0; --v)
            if (byValue.count(v) && byValue.at(v).Size() >= size)
                return byValue.at(v).First(size);
        return std::nullopt;
    }

    // The first pick that finds cards, over two distinct values (highest first) holding at least a
    // and at least b cards.
    template <typename Pick>
    std::optional<Cards> ScanValuePairs(int a, int b, Pick pick) const
    {
        // Both loops start at 12, so values 13 to 21 form no two-group hands here, though
        // MultiCard does count them. The first value leads: all partners of 12 are tried before 11
        // becomes the first group.
        for (int v1 = 12; v1 >= 0; --v1) {
            if (!byValue.count(v1) || byValue.at(v1).Size() < a)
                continue;
            for (int v2 = 12; v2 >= 0; --v2) {
                if (v2 == v1 || !byValue.count(v2) || byValue.at(v2).Size() < b)
                    continue;
                if (auto found = pick(byValue.at(v1), byValue.at(v2)))
                    return found;
            }
        }
        return std::nullopt;
    }

    // Joins the whole groups before cutting them to size, so a spare card can make up for a shared
    // one. For 3 and 2, groups {a, b, c} and {c, d, e} join to five cards and pass, while {a, b,
    // c} and {c, d} give only four.
    std::optional<Cards> MultiPair(int a, int b) const
    {
        return ScanValuePairs(a, b, [&](const RefSet& first, const RefSet& second) -> std::optional<Cards> {
            const RefSet both = Union(first.items, second.items);
            if (both.Size() >= a + b)
                return both.First(a + b);
            return std::nullopt;
        });
    }

    // Cuts the groups before joining them, which is stricter than MultiPair. For 3 and 3, groups
    // {a, b, c} and {c, d, e, f} are cut to abc and cde, which share c, and the pair of values is
    // rejected even though d, e, f would have served.
    std::optional<Cards> TwoGroups(int a, int b) const
    {
        return ScanValuePairs(a, b, [&](const RefSet& first, const RefSet& second) -> std::optional<Cards> {
            const RefSet both = Union(first.First(a), second.First(b));
            if (both.Size() == a + b)
                return both.items;
            return std::nullopt;
        });
    }

    // Takes the first two cards of each value, as TwoGroups does, and needs six separate ones. The
    // test does not depend on the order of the three values, so the first hit has them in falling
    // order.
    std::optional<Cards> ThreePairs() const
    {
        const auto pairable = [this](int v) { return byValue.count(v) && byValue.at(v).Size() >= 2; };
        for (int v1 = 12; v1 >= 0; --v1)
            for (int v2 = 12; v2 >= 0; --v2)
                for (int v3 = 12; v3 >= 0; --v3) {
                    if (v1 == v2 || v1 == v3 || v2 == v3 || !pairable(v1) || !pairable(v2) || !pairable(v3))
                        continue;
                    RefSet all = Union(byValue.at(v1).First(2), byValue.at(v2).First(2));
                    for (const auto& card : byValue.at(v3).First(2))
                        all.Add(card);
                    if (all.Size() == 6)
                        return all.items;
                }
        return std::nullopt;
    }

    // Looks for a straight within one suit. The suit comes before the height: suit 7 is searched
    // first, and its straight is returned even if a lower suit holds a higher one.
    std::optional<Cards> SuitScanA(int length, int minCards, bool royal) const
    {
        for (int s = 7; s >= 0; --s) {
            if (!bySuit.count(s) || bySuit.at(s).Size() < 5 || bySuit.at(s).Size() < minCards)
                continue;
            const Cards& suitCards = bySuit.at(s).items;
            std::optional<Cards> found;
            // The royal window ends at the highest value the rules allow, so with maxValue 12 it
            // is 8 to 12. Other straights are not bound by maxValue.
            if (royal)
                found = TryWindow(Ranks(suitCards), {maxValue - 4, maxValue - 3, maxValue - 2, maxValue - 1, maxValue},
                                  suitCards);
            else
                found = FindBestStraight(suitCards, length);
            if (found)
                return found;
        }
        return std::nullopt;
    }

    std::optional<Cards> SuitScanB(int size) const
    {
        for (int s = 7; s >= 0; --s)
            if (bySuit.count(s) && bySuit.at(s).Size() >= size)
                return bySuit.at(s).First(size);
        return std::nullopt;
    }

    // Tries the three lengths on one suit before going on to the next, so with Flush3 enabled
    // three cards of suit 7 win over five cards of suit 2. The caller reports Flush whichever
    // length was found.
    std::optional<Cards> FlushScan() const
    {
        for (int s = 7; s >= 0; --s) {
            if (!bySuit.count(s))
                continue;
            const RefSet& set = bySuit.at(s);
            if (set.Size() >= 5)
                return set.First(5);
            if (On(HandType::Flush4) && set.Size() >= 4)
                return set.First(4);
            if (On(HandType::Flush3) && set.Size() >= 3)
                return set.First(3);
        }
        return std::nullopt;
    }

    std::pair<HandType, Cards> Evaluate(const Cards& cards)
    {
        // A wildcard is entered under each of its values and suits. Cards go in by hand order,
        // which fixes the order of the picks made later.
        for (const auto& card : cards) {
            for (Value value : card->Value)
                byValue[static_cast<int>(value)].Add(card);
            for (Suit suit : card->Suit)
                bySuit[static_cast<int>(suit)].Add(card);
        }
        // FindBestStraight may use two entries that are the same card, as when a wildcard of 3 and
        // 4 is held twice. The set merges them, so the result can hold fewer cards than the length
        // asked for.
        const auto listStraight = [&cards](int length) -> std::optional<Cards> {
            auto found = FindBestStraight(cards, length);
            if (!found)
                return std::nullopt;
            RefSet set;
            for (const auto& card : *found)
                set.Add(card);
            return set.items;
        };
        // The order of this list is the ranking, and the first step that finds cards ends the
        // search. Each step is a function so that lower ones are not computed needlessly; steps
        // without a call to On are open under any rules.
        const std::vector<std::pair<HandType, std::function<std::optional<Cards>()>>> steps = {
            {HandType::SevenOfAKind, [&] { return On(HandType::SevenOfAKind) ? MultiCard(7) : std::nullopt; }},
            {HandType::StraightFlush7,
             [&] { return On(HandType::StraightFlush7) ? SuitScanA(7, 7, false) : std::nullopt; }},
            {HandType::SixOfAKind, [&] { return On(HandType::SixOfAKind) ? MultiCard(6) : std::nullopt; }},
            {HandType::StraightFlush6,
             [&] { return On(HandType::StraightFlush6) ? SuitScanA(6, 6, false) : std::nullopt; }},
            {HandType::RoyalFlush, [&] { return SuitScanA(5, 5, true); }},
            {HandType::FiveOfAKind, [&] { return On(HandType::FiveOfAKind) ? MultiCard(5) : std::nullopt; }},
            {HandType::FullerHouse, [&] { return On(HandType::FullerHouse) ? TwoGroups(4, 3) : std::nullopt; }},
            {HandType::Flush7, [&] { return On(HandType::Flush7) ? SuitScanB(7) : std::nullopt; }},
            {HandType::StraightFlush, [&] { return SuitScanA(5, 5, false); }},
            {HandType::Straight7, [&] { return On(HandType::Straight7) ? listStraight(7) : std::nullopt; }},
            {HandType::TwoThreeOfAKinds,
             [&] { return On(HandType::TwoThreeOfAKinds) ? TwoGroups(3, 3) : std::nullopt; }},
            {HandType::Flush6, [&] { return On(HandType::Flush6) ? SuitScanB(6) : std::nullopt; }},
            {HandType::Straight6, [&] { return On(HandType::Straight6) ? listStraight(6) : std::nullopt; }},
            {HandType::FourOfAKind, [&] { return MultiCard(4); }},
            {HandType::ThreePairs, [&] { return On(HandType::ThreePairs) ? ThreePairs() : std::nullopt; }},
            {HandType::Straight, [&] { return listStraight(5); }},
            {HandType::Straight4, [&] { return On(HandType::Straight4) ? listStraight(4) : std::nullopt; }},
            {HandType::Straight3, [&] { return On(HandType::Straight3) ? listStraight(3) : std::nullopt; }},
            {HandType::Flush, [&] { return FlushScan(); }},
            {HandType::FullHouse, [&] { return MultiPair(3, 2); }},
            {HandType::ThreeOfAKind, [&] { return MultiCard(3); }},
            {HandType::TwoPair, [&] { return MultiPair(2, 2); }},
            {HandType::Pair, [&] { return MultiCard(2); }},
            {HandType::HighCard, [&] { return MultiCard(1); }},
        };
        for (const auto& [handType, step] : steps)
            if (auto found = step())
                return {handType, *found};
        return {HandType::None, {}};
    }
};

const UpgradeKey GATES[] = {
    UpgradeKey::UnlockStraight6,      UpgradeKey::UnlockStraight7,       UpgradeKey::UnlockFlush6,
    UpgradeKey::UnlockFlush7,         UpgradeKey::UnlockFiveOfAKind,     UpgradeKey::UnlockSixOfAKind,
    UpgradeKey::UnlockSevenOfAKind,   UpgradeKey::UnlockStraightFlush6,  UpgradeKey::UnlockStraightFlush7,
    UpgradeKey::UnlockThreePairs,     UpgradeKey::UnlockTwoThreeOfAKinds, UpgradeKey::UnlockFullerHouse,
    UpgradeKey::UnlockValuesSet1,     UpgradeKey::UnlockValuesSet2,      UpgradeKey::UnlockValuesSet3,
};
// GATES has no key for these four types, so the test hands them to FromUpgrades as a separate set.
const HandType JOKER_TYPES[] = {HandType::Straight4, HandType::Straight3, HandType::Flush4, HandType::Flush3};

// Draws three to eight cards from a narrow band of 4 to 9 neighbouring values and from the top one
// to eight suits. Independent draws from the full ranges would seldom give the long straights,
// flushes and large groups at the top of the ladder.
Cards RandomHand(std::mt19937& random)
{
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int count = 3 + pick(6);
    const int lowest = pick(18);
    const int width = 4 + pick(6);
    const int suitCount = 1 + pick(8);
    Cards hand;
    while (static_cast<int>(hand.size()) < count) {
        if (!hand.empty() && pick(12) == 0) {
            // The same card again, or a card sharing another's lists.
            const CardPtr& earlier = hand[pick(static_cast<int>(hand.size()))];
            hand.push_back(pick(2) == 0 ? earlier : std::make_shared<const Card>(earlier->Suit, earlier->Value));
            continue;
        }
        std::vector<Value> values;
        // One card in five gets two or three values, which may repeat. The cap matters near the
        // top: lowest 17 plus 8 would be 25, beyond the last value 21.
        for (int n = pick(5) == 0 ? 2 + pick(2) : 1; n > 0; --n)
            values.push_back(static_cast<Value>(std::min(21, lowest + pick(width))));
        // An extra value 12 on a low card lets the wrapping straight appear in hands whose band
        // lies near 0.
        if (pick(25) == 0)
            values.push_back(static_cast<Value>(12));
        std::vector<Suit> suits;
        for (int n = pick(6) == 0 ? 2 : 1; n > 0; --n)
            suits.push_back(static_cast<Suit>(7 - pick(suitCount)));
        hand.push_back(std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>(values)));
    }
    return hand;
}

}  // namespace

TEST(HandEvaluatorReference, AgreesOnRandomHands)
{
    // The fixed seed makes a failing round repeatable. The rules and the hand draw from the same
    // generator, so adding or moving a draw changes all that follows.
    std::mt19937 random(20240611);
    std::map<HandType, int> seen;
    for (int round = 0; round < 60000; ++round) {
        DataStoreAscensionUpgrades ascension;
        for (UpgradeKey key : GATES)
            if (random() % 3 == 0)
                ascension.AddUpgrade(key, 1);
        std::set<HandType> extra;
        for (HandType handType : JOKER_TYPES)
            if (random() % 4 == 0)
                extra.insert(handType);
        const HandEvaluatorRules rules = HandEvaluatorRules::FromUpgrades(&ascension, extra);

        Reference reference;
        // The enabled types are read back from the rules themselves, so this test compares the
        // classification and not which upgrade opens which type.
        for (int number = 0; number <= HAND_TYPE_MAX; ++number)
            if (rules.IsEnabled(static_cast<HandType>(number)))
                reference.enabled.insert(static_cast<HandType>(number));
        reference.maxValue = static_cast<int>(rules.MaxValue());

        const Cards hand = RandomHand(random);
        const auto [wantType, wantCards] = reference.Evaluate(hand);
        const HandClassification found = HandEvaluator::Classify(hand, rules);
        // The involved numbers are indexes into the hand and are turned into pointers here.
        // Comparing pointers below checks the order of the cards, and also which of two same cards
        // was picked.
        Cards foundCards;
        for (int i = 0; i < found.involvedCount; ++i)
            foundCards.push_back(hand[found.involved[i]]);

        std::string text;
        for (const auto& card : hand)
            text += card->ToString() + "; ";
        ASSERT_EQ(found.handType, wantType) << "round " << round << ": " << text;
        ASSERT_EQ(foundCards, wantCards) << "round " << round << ": " << text;
        ++seen[wantType];
    }
    // The random hands reach every type, so every step of the ladder was compared.
    for (int number = 1; number <= HAND_TYPE_MAX; ++number) {
        // Flush4 and Flush3 are left out because their hands are reported as Flush. Counting
        // starts at 1 since a drawn hand has at least three cards with values and so is at least a
        // high card.
        const auto handType = static_cast<HandType>(number);
        if (handType != HandType::Flush4 && handType != HandType::Flush3) {
            EXPECT_GT(seen[handType], 0) << ToString(handType);
        }
    }
}
