/*
 * Checks how the starting deck reacts to unlocks, and when two cards count as equal, as the same
 * card or as duplicates in a set. The deck tests pass a deck through ShapeOf, which asserts that
 * its blocks agree and boils it down to two short lists to compare with the expected ones. One
 * test overwrites the upgrades in the global store and puts them back, because that state outlives
 * the test. The equality tests set comparison by contents against IsSameCard and hashing, which
 * depend on whether two cards share their suit and value lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/localization/Localization.h"
#include "Source/Card.h"
#include "Source/CardSet.h"
#include "Source/data/DataStoreAscensionUpgrades.h"
#include "Source/data/GlobalDataStore.h"
#include "tests/Source/cards/CardNotation.h"

namespace {

using card_notation::MakeCard;
using Deck = std::vector<std::shared_ptr<const Card>>;

// Deck order inside a block, with the ace in front, although the ace is the highest value when
// values are compared.
const std::vector<Value> DEFAULT_BLOCK = {Value::Ace,   Value::Two,  Value::Three, Value::Four, Value::Five,
                                          Value::Six,   Value::Seven, Value::Eight, Value::Nine, Value::Ten,
                                          Value::Jack,  Value::Queen, Value::King};

// The deck as one suit per block of 13 and the values of the first block, after checking that
// every block holds the same values and that every card is plain and powerless.
struct DeckShape {
    // One entry per 13 cards, so four for a full deck, in deck order.
    std::vector<Suit> blockSuits;
    // Taken from cards 0 to 12 only; later blocks are compared with it and add nothing.
    std::vector<Value> blockValues;
};

// Uses EXPECT throughout, so a mismatch is reported and the walk still returns a shape for the
// caller to compare.
DeckShape ShapeOf(const Deck& deck)
{
    DeckShape shape;
    EXPECT_EQ(deck.size(), 52u);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const Card& card = *deck[i];
        EXPECT_EQ(card.Suit.size(), 1u);
        EXPECT_EQ(card.Value.size(), 1u);
        EXPECT_EQ(card.Rarity, CardRarity::None);
        EXPECT_EQ(card.CardPowerType, CardPowerType::None);
        EXPECT_EQ(card.CardPower, BigDecimal(0));
        // Cards 0, 13, 26 and 39 open a block. The push has to come before the comparison below,
        // since back() needs at least one entry.
        if (i % 13 == 0)
            shape.blockSuits.push_back(card.Suit[0]);
        EXPECT_EQ(card.Suit[0], shape.blockSuits.back()) << i;
        // The first block fills the list and the others are held against it: card 27 is compared
        // with entry 27 % 13 = 1.
        if (i < 13)
            shape.blockValues.push_back(card.Value[0]);
        else
            EXPECT_EQ(card.Value[0], shape.blockValues[i % 13]) << i;
    }
    return shape;
}

}  // namespace

// A null store and a store without upgrades must lead to the same deck.
TEST(CardInitialDeck, DefaultDeckWithoutUnlocks)
{
    const DataStoreAscensionUpgrades none;
    for (const Deck& deck : {Card::GetInitialDeck(nullptr), Card::GetInitialDeck(&none)}) {
        const DeckShape shape = ShapeOf(deck);
        EXPECT_EQ(shape.blockSuits, (std::vector<Suit>{Suit::Club, Suit::Spade, Suit::Heart, Suit::Diamond}));
        EXPECT_EQ(shape.blockValues, DEFAULT_BLOCK);
        // Compares shared pointers, so the deck has to hold the very card objects of DEFAULT_DECK,
        // not equal copies.
        EXPECT_EQ(deck, Card::DEFAULT_DECK());
    }
    EXPECT_EQ(Card::DefaultSuits(), (std::set<Suit>{Suit::Club, Suit::Heart, Suit::Diamond, Suit::Spade}));
    EXPECT_EQ(Card::DefaultValues().size(), 13u);
    // Values are ordered by rank here, from two up to ace, unlike the deck block, which starts
    // with the ace.
    EXPECT_EQ(*Card::DefaultValues().begin(), Value::Two);
    EXPECT_EQ(*Card::DefaultValues().rbegin(), Value::Ace);
}

// An unlock swaps suits or values in place and leaves the block order alone: cups take the third
// block from hearts, and value set 2 turns five, six and seven into D, AE and P. Ace, jack, queen
// and king stay even with all seven unlocks.
TEST(CardInitialDeck, UnlocksReplaceSuitsAndValues)
{
    struct Case {
        std::string name;
        std::vector<UpgradeKey> unlocks;
        std::vector<Suit> suits;
        std::vector<Value> values;
    };
    const std::vector<Case> cases = {
        {"cups only", {UpgradeKey::UnlockSuitCups}, {Suit::Club, Suit::Spade, Suit::Cup, Suit::Diamond}, DEFAULT_BLOCK},
        {"value set 2 only",
         {UpgradeKey::UnlockValuesSet2},
         {Suit::Club, Suit::Spade, Suit::Heart, Suit::Diamond},
         {Value::Ace, Value::Two, Value::Three, Value::Four, Value::D, Value::AE, Value::P, Value::Eight, Value::Nine,
          Value::Ten, Value::Jack, Value::Queen, Value::King}},
        {"all seven",
         {UpgradeKey::UnlockSuitBatons, UpgradeKey::UnlockSuitCups, UpgradeKey::UnlockSuitCoins,
          UpgradeKey::UnlockSuitSwords, UpgradeKey::UnlockValuesSet1, UpgradeKey::UnlockValuesSet2,
          UpgradeKey::UnlockValuesSet3},
         {Suit::Baton, Suit::Sword, Suit::Cup, Suit::Coin},
         {Value::Ace, Value::Beta, Value::Copyright, Value::d, Value::D, Value::AE, Value::P, Value::S, Value::Theta,
          Value::QuestionMark, Value::Jack, Value::Queen, Value::King}},
        {"other ascension upgrades change nothing",
         {UpgradeKey::UnlockFullerHouse, UpgradeKey::UnlockRarityEternal},
         {Suit::Club, Suit::Spade, Suit::Heart, Suit::Diamond},
         DEFAULT_BLOCK},
    };
    for (const auto& c : cases) {
        // A new store per case keeps the unlocks of one case out of the next.
        DataStoreAscensionUpgrades ascension;
        for (UpgradeKey key : c.unlocks)
            ascension.AddUpgrade(key, 1);
        const DeckShape shape = ShapeOf(Card::GetInitialDeck(&ascension));
        EXPECT_EQ(shape.blockSuits, c.suits) << c.name;
        EXPECT_EQ(shape.blockValues, c.values) << c.name;
    }
}

// Cards untouched by an unlock must be the shared default objects, and a changed card must still
// share the list that did not change.
TEST(CardInitialDeck, ReplacementsBuildOnlyTheCardsTheyChange)
{
    DataStoreAscensionUpgrades ascension;
    ascension.AddUpgrade(UpgradeKey::UnlockSuitCups, 1);
    const Deck deck = Card::GetInitialDeck(&ascension);
    const Deck& defaults = Card::DEFAULT_DECK();
    for (std::size_t i = 0; i < 52; ++i) {
        // Block 2 is cards 26 to 38, the hearts that cups replace. Only there may the pointers
        // differ from the defaults.
        if (i / 13 == 2) {
            EXPECT_NE(deck[i], defaults[i]) << i;
            // The new card borrows the value list of the old one, so list identity is checked here
            // and not just equal contents.
            EXPECT_TRUE(deck[i]->Value.IsSameList(defaults[i]->Value)) << i;
            EXPECT_FALSE(deck[i]->Suit.IsSameList(defaults[i]->Suit)) << i;
        } else {
            EXPECT_EQ(deck[i], defaults[i]) << i;
        }
    }

    // A value replacement keeps the suit list of the card it replaces.
    ascension.AddUpgrade(UpgradeKey::UnlockValuesSet1, 1);
    // The store now holds cups and value set 1 together. Card 1, the two of clubs, changes only
    // its value, while card 27 = 2 * 13 + 1, the two of hearts, changes both value and suit.
    const Deck both = Card::GetInitialDeck(&ascension);
    EXPECT_EQ(both[1]->Value[0], Value::Beta);
    EXPECT_NE(both[1], defaults[1]);
    EXPECT_TRUE(both[1]->Suit.IsSameList(defaults[1]->Suit));
    EXPECT_EQ(both[27]->Value[0], Value::Beta);
    EXPECT_EQ(both[27]->Suit[0], Suit::Cup);
}

TEST(CardInitialDeck, LiveStoreGivesTheUnlocks)
{
    auto& upgrades = GlobalDataStore::ds.ascensionUpgrades.upgrades;
    // A copy, not a reference, as the next statement overwrites the live map.
    const auto saved = upgrades;
    // A level above one still counts as unlocked and level zero does not, so swords replace spades
    // while clubs stay.
    upgrades = {{UpgradeKey::UnlockSuitSwords, 2}, {UpgradeKey::UnlockSuitBatons, 0}};
    const DeckShape shape = ShapeOf(Card::GetInitialDeck());
    // Put back before the final check so that later tests find the store as it was.
    upgrades = saved;
    EXPECT_EQ(shape.blockSuits, (std::vector<Suit>{Suit::Club, Suit::Sword, Suit::Heart, Suit::Diamond}));
}

TEST(CardEquality, ContentsDecideEqualityListIdentityDecidesHashing)
{
    // Two calls build two cards with separate lists, which makes them equal in contents but not
    // the same card.
    const auto a = MakeCard("A-c");
    const auto b = MakeCard("A-c");
    EXPECT_EQ(*a, *b);
    EXPECT_FALSE(a->IsSameCard(*b));

    const std::unordered_set<std::shared_ptr<const Card>, Card::Hash, Card::HashEqual> set = {a, b, a};
    // The repeated pointer a is dropped, while b stays because its lists are its own.
    EXPECT_EQ(set.size(), 2u);
    CardSet cards;
    EXPECT_TRUE(cards.Add(a));
    EXPECT_TRUE(cards.Add(b));
    EXPECT_FALSE(cards.Add(a));
    EXPECT_FALSE(cards.Add(nullptr));
    EXPECT_EQ(cards.size(), 2u);

    // Sharing both lists with equal rarity and power makes the same card, and the same hash.
    const auto shared = std::make_shared<const Card>(a->Suit, a->Value);
    EXPECT_TRUE(shared->IsSameCard(*a));
    EXPECT_EQ(shared->GetHashCode(), a->GetHashCode());
    EXPECT_FALSE(cards.Add(shared));
}

TEST(CardEquality, EveryFieldCounts)
{
    // Two suits are needed here so that a case can reorder them or drop one.
    const Card base(CardList<Suit>{Suit::Club, Suit::Heart}, CardList<Value>{Value::Two}, CardRarity::Rare,
                    CardPowerType::Magic, 15);
    struct Case {
        std::string name;
        Card other;
        bool equal;
    };
    // Apart from the two equal cases, each entry differs from the base in one field. Suit order
    // counts, but the power is compared as a number: 150 with exponent -1 is 15.
    const Case cases[] = {
        {"same contents", Card({Suit::Club, Suit::Heart}, {Value::Two}, CardRarity::Rare, CardPowerType::Magic, 15),
         true},
        {"power as another decimal form", Card({Suit::Club, Suit::Heart}, {Value::Two}, CardRarity::Rare,
                                               CardPowerType::Magic, BigDecimal(BigInteger(150), -1)),
         true},
        {"suits reordered", Card({Suit::Heart, Suit::Club}, {Value::Two}, CardRarity::Rare, CardPowerType::Magic, 15),
         false},
        {"suit missing", Card({Suit::Club}, {Value::Two}, CardRarity::Rare, CardPowerType::Magic, 15), false},
        {"value", Card({Suit::Club, Suit::Heart}, {Value::Three}, CardRarity::Rare, CardPowerType::Magic, 15), false},
        {"rarity", Card({Suit::Club, Suit::Heart}, {Value::Two}, CardRarity::Epic, CardPowerType::Magic, 15), false},
        {"power type", Card({Suit::Club, Suit::Heart}, {Value::Two}, CardRarity::Rare, CardPowerType::Melee, 15),
         false},
        {"power", Card({Suit::Club, Suit::Heart}, {Value::Two}, CardRarity::Rare, CardPowerType::Magic, 16), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base == c.other, c.equal) << c.name;
}

TEST(CardEquality, LargeSetsStayConsistent)
{
    // Past the size where the set starts hashing, membership must answer as before.
    std::vector<std::shared_ptr<const Card>> cards;
    // Forty cards with equal contents, so only the identity of their lists can keep them apart in
    // the set.
    for (int i = 0; i < 40; ++i)
        cards.push_back(MakeCard("7-d"));
    CardSet set;
    for (const auto& card : cards)
        EXPECT_TRUE(set.Add(card));
    for (const auto& card : cards) {
        EXPECT_FALSE(set.Add(card));
        // The probe is a new object that shares both lists with a member, so it must be found; the
        // separately built card below must not be.
        EXPECT_TRUE(set.Contains(*std::make_shared<const Card>(card->Suit, card->Value)));
    }
    EXPECT_FALSE(set.Contains(*MakeCard("7-d")));
    // A copied set has to keep the insertion order and still answer lookups by itself.
    const CardSet copy = set;
    EXPECT_EQ(copy.Cards(), cards);
    EXPECT_TRUE(copy.Contains(cards[30]));
}
