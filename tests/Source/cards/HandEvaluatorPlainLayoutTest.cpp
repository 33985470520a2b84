// The plain-hand layout must classify exactly as the general layout: compared on many random
// draws from the initial deck, the fully unlocked deck and a deck with wildcards, under random rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Source/Card.h"
#include "Source/HandEvaluator.h"
#include "Source/HandEvaluatorLayout.h"
#include "Source/HandEvaluatorPlainLayout.h"
#include "Source/data/DataStoreAscensionUpgrades.h"

namespace {

using Cards = std::vector<std::shared_ptr<const Card>>;

const UpgradeKey DECK_UNLOCKS[] = {
    UpgradeKey::UnlockSuitBatons, UpgradeKey::UnlockSuitCups,   UpgradeKey::UnlockSuitCoins,
    UpgradeKey::UnlockSuitSwords, UpgradeKey::UnlockValuesSet1, UpgradeKey::UnlockValuesSet2,
    UpgradeKey::UnlockValuesSet3,
};
const HandType JOKER_TYPES[] = {HandType::Straight4, HandType::Straight3, HandType::Flush4, HandType::Flush3};

Cards UnlockedDeck()
{
    DataStoreAscensionUpgrades unlocks;
    for (UpgradeKey key : DECK_UNLOCKS)
        unlocks.AddUpgrade(key, 1);
    return Card::GetInitialDeck(&unlocks);
}

// The unlocked deck with every third card a wildcard of two or three neighbouring values, some
// also of a second suit.
Cards WildDeck(std::mt19937& random)
{
    Cards deck = UnlockedDeck();
    for (std::size_t i = 0; i < deck.size(); i += 3) {
        const int first = static_cast<int>(deck[i]->Value[0]);
        std::vector<Value> values;
        for (int k = 0, width = 2 + static_cast<int>(random() % 2); k < width; ++k)
            values.push_back(static_cast<Value>(std::min(VALUE_MAX, first + k)));
        std::vector<Suit> suits = deck[i]->Suit.Items();
        if (random() % 2 == 0)
            suits.push_back(static_cast<Suit>(random() % (SUIT_MAX + 1)));
        deck[i] = std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>(values));
    }
    return deck;
}

// Half of the rules enable the classic ten only.
HandEvaluatorRules RandomRules(std::mt19937& random)
{
    const bool extended = random() % 2 == 0;
    DataStoreAscensionUpgrades ascension;
    for (const HandEvaluatorRules::AscensionGate& gate : HandEvaluatorRules::AscensionGates())
        if (extended && random() % 2 == 0)
            ascension.AddUpgrade(gate.key, 1);
    const UpgradeKey valueSets[] = {UpgradeKey::UnlockValuesSet1, UpgradeKey::UnlockValuesSet2,
                                    UpgradeKey::UnlockValuesSet3};
    if (const unsigned set = random() % 4; set < 3)
        ascension.AddUpgrade(valueSets[set], 1);
    std::set<HandType> extra;
    for (HandType handType : JOKER_TYPES)
        if (extended && random() % 3 == 0)
            extra.insert(handType);
    return HandEvaluatorRules::FromUpgrades(&ascension, extra);
}

// One to eight cards drawn without replacement, now and then with a card again or a card alike
// another, as a joker's card can be.
Cards Draw(const Cards& deck, std::mt19937& random)
{
    Cards shuffled = deck;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    Cards hand(shuffled.begin(), shuffled.begin() + 1 + random() % 8);
    if (random() % 10 == 0) {
        const auto& earlier = hand[random() % hand.size()];
        hand.push_back(random() % 2 == 0 ? earlier : std::make_shared<const Card>(earlier->Suit, earlier->Value));
    }
    return hand;
}

// The suits and the values of a card that the enumerations hold.
std::pair<std::set<int>, std::set<int>> Face(const Card& card)
{
    std::pair<std::set<int>, std::set<int>> face;
    for (Suit suit : card.Suit)
        if (static_cast<int>(suit) >= 0 && static_cast<int>(suit) <= SUIT_MAX)
            face.first.insert(static_cast<int>(suit));
    for (Value value : card.Value)
        if (static_cast<int>(value) >= 0 && static_cast<int>(value) <= VALUE_MAX)
            face.second.insert(static_cast<int>(value));
    return face;
}

// At most eight cards, each of one suit and one value, no two alike.
bool IsPlain(const Cards& hand)
{
    if (hand.size() > static_cast<std::size_t>(HandEvaluatorPlainLayout::MAX_CARDS))
        return false;
    std::set<std::pair<std::set<int>, std::set<int>>> faces;
    for (const auto& card : hand) {
        const auto face = Face(*card);
        if (face.first.size() != 1 || face.second.size() != 1 || !faces.insert(face).second)
            return false;
    }
    return true;
}

std::string Describe(const HandClassification& found)
{
    std::string text = ToString(found.handType) + " [";
    for (int i = 0; i < found.involvedCount; ++i)
        text += (i > 0 ? " " : "") + std::to_string(found.involved[i]);
    return text + "]";
}

}  // namespace

TEST(HandEvaluatorPlainLayout, ClassifiesPlainHandsAsTheGeneralLayout)
{
    std::mt19937 random(20261227);
    const Cards decks[] = {Card::GetInitialDeck(nullptr), UnlockedDeck(), WildDeck(random)};
    for (const Cards& deck : decks) {
        int plainHands = 0;
        for (int round = 0; round < 20000; ++round) {
            const HandEvaluatorRules rules = RandomRules(random);
            const Cards hand = Draw(deck, random);

            HandClassification general;
            ASSERT_TRUE(HandEvaluatorLayout(hand).Classify(rules, general));
            EXPECT_EQ(Describe(HandEvaluator::Classify(hand, rules)), Describe(general));

            const bool plain = IsPlain(hand);
            HandClassification found;
            ASSERT_EQ(HandEvaluatorPlainLayout::TryClassify(hand, rules, found), plain) << "round " << round;
            if (!plain) {
                EXPECT_EQ(Describe(found), "None []");
                continue;
            }
            ++plainHands;
            std::string text;
            for (const auto& card : hand)
                text += card->ToString() + "; ";
            ASSERT_EQ(Describe(found), Describe(general)) << "round " << round << ": " << text;
        }
        // Every deck gives both kinds of hand, so both layouts were exercised.
        EXPECT_GT(plainHands, 2000);
        EXPECT_LT(plainHands, 20000);
    }
}
