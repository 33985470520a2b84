/*
 * Checks random card generation and the merge and upgrade operations through the static calls of
 * ExpeditionManager. Random results are judged statistically: a test grants upgrades, rolls a
 * large batch and compares either the shares with expected weights or the extremes that turned up.
 * Merging has fixed expected outcomes, while upgrading is repeated and held against bounds.
 * Upgrades have to be owned before the batch is rolled, because they shift the weights and the
 * highest value.
 */
#include "Source/ExpeditionManager.h"

#include <map>
#include <string>

#include "tests/Source/expeditions/ExpeditionTestSupport.h"

namespace {

using K = UpgradeKey;
using M = ExpeditionManager;
using V = Value;

class ExpeditionCardRollTest : public ExpeditionTest {
protected:
    // The tolerance of 0.012 in ExpectShares depends on this count. A share of 0.67 over 20000
    // rolls has a standard error of about 0.0033, so the margin is about 3.6 standard errors;
    // fewer rolls would make chance failures more frequent.
    static constexpr int ROLLS = 20000;

    // Both ends are included, so Values(0, 12) holds thirteen values; a from above to gives an
    // empty list.
    static std::vector<V> Values(int from, int to)
    {
        std::vector<V> values;
        for (int v = from; v <= to; ++v) values.push_back(static_cast<V>(v));
        return values;
    }
    static std::vector<CardPtr> RollMany()
    {
        std::vector<CardPtr> cards;
        for (int i = 0; i < ROLLS; ++i) cards.push_back(M::RollCard());
        return cards;
    }
    // Compares in both directions: a key that was rolled but is missing from the table fails, and
    // so does a table key whose share is off. The divisor is ROLLS, not the size of the list, so
    // the cards have to come from RollMany.
    template <typename Key, typename Measure>
    static void ExpectShares(const std::vector<CardPtr>& cards, Measure measure, const std::map<Key, double>& want)
    {
        std::map<Key, int> counts;
        for (const CardPtr& card : cards) ++counts[measure(*card)];
        for (const auto& [key, count] : counts) EXPECT_TRUE(want.count(key)) << "unexpected " << static_cast<int>(key);
        // A key that was never rolled is inserted here with a count of 0 and then fails, since the
        // smallest share in use, 0.03, exceeds the tolerance.
        for (const auto& [key, share] : want)
            EXPECT_NEAR(static_cast<double>(counts[key]) / ROLLS, share, 0.012) << static_cast<int>(key);
    }
};

TEST_F(ExpeditionCardRollTest, RollsFollowTheWeightTablesWithoutUnlocks)
{
    const std::vector<CardPtr> cards = RollMany();
    // The weights 67, 13, 11, 6 and 3 add up to 100, so they read directly as shares.
    ExpectShares<CardRarity>(cards, [](const Card& c) { return c.Rarity; },
                             {{CardRarity::None, 0.67}, {CardRarity::Uncommon, 0.13}, {CardRarity::Rare, 0.11},
                              {CardRarity::Epic, 0.06}, {CardRarity::Legendary, 0.03}});
    // The widths have the same five shares as the rarities but are measured separately, so this
    // does not claim that a rare card is also a wide one.
    ExpectShares<int>(cards, [](const Card& c) { return static_cast<int>(c.Value.size()); },
                      {{1, 0.67}, {2, 0.13}, {4, 0.11}, {8, 0.06}, {13, 0.03}});
    ExpectShares<int>(cards, [](const Card& c) { return static_cast<int>(c.Suit.size()); },
                      {{1, 0.80}, {2, 0.11}, {3, 0.06}, {4, 0.03}});
    for (const CardPtr& card : cards) {
        EXPECT_EQ(card->CardPowerType, CardPowerType::None);
        EXPECT_EQ(card->CardPower, BigDecimal(0));
        // Strictly ascending suits rule out duplicates as well as disorder.
        for (std::size_t i = 1; i < card->Suit.size(); ++i) EXPECT_LT(card->Suit[i - 1], card->Suit[i]);
        // Neighbours differ by exactly one, so the values of a card form a range without gaps.
        for (std::size_t i = 1; i < card->Value.size(); ++i)
            EXPECT_EQ(static_cast<int>(card->Value[i]), static_cast<int>(card->Value[i - 1]) + 1);
        for (Suit suit : card->Suit) EXPECT_LE(suit, Suit::Spade);
        // Narrow ranges stop short of the top: only the 13-wide range reaches King and Ace.
        if (card->Value.size() == 13) {
            EXPECT_EQ(card->Value.Items(), Values(0, 12));
        } else {
            EXPECT_LE(card->Value.Items().back(), V::Queen);
        }
        if (card->Suit.size() == 4) {
            EXPECT_EQ(card->Suit.Items(), (std::vector<Suit>{Suit::Club, Suit::Heart, Suit::Diamond, Suit::Spade}));
        }
    }
}

TEST_F(ExpeditionCardRollTest, TheGoodCardBonusShrinksOnlyThePlainestResults)
{
    Own(K::GoodCardExpeditionBonus, 2);
    EXPECT_EQ(M::GetGoodCardBonusPercentForLevel(2), 20.0f);
    // At 20 percent the weight of None is divided by 1.2 and the other weights, 33 together, stay
    // put. 67 / 1.2 is 55.83 and the new total 88.83, so None falls from 0.67 to about 0.629 while
    // Uncommon rises from 0.13 to about 0.146.
    const double none = 67.0 / 1.2;
    const std::vector<CardPtr> cards = RollMany();
    ExpectShares<CardRarity>(cards, [](const Card& c) { return c.Rarity; },
                             {{CardRarity::None, none / (none + 33)}, {CardRarity::Uncommon, 13 / (none + 33)},
                              {CardRarity::Rare, 11 / (none + 33)}, {CardRarity::Epic, 6 / (none + 33)},
                              {CardRarity::Legendary, 3 / (none + 33)}});
    // The same division applies to the single-suit weight: 80 / 1.2 is 66.67 of a total of 86.67,
    // or about 0.769 instead of 0.80.
    const double oneSuit = 80.0 / 1.2;
    ExpectShares<int>(cards, [](const Card& c) { return static_cast<int>(c.Suit.size()); },
                      {{1, oneSuit / (oneSuit + 20)}, {2, 11 / (oneSuit + 20)}, {3, 6 / (oneSuit + 20)},
                       {4, 3 / (oneSuit + 20)}});
}

TEST_F(ExpeditionCardRollTest, UnlocksWidenRaritiesSuitsAndValues)
{
    for (K key : {K::UnlockRarityMythic, K::UnlockRarityRelic, K::UnlockRarityEternal, K::UnlockSuitSwords,
                  K::UnlockValuesSet1, K::UnlockValuesSet2, K::UnlockValuesSet3})
        Own(key);
    EXPECT_EQ(M::GetMaxValue(), V::QuestionMark);
    std::map<CardRarity, int> rarities;
    // The sword and the 22-wide range need to turn up just once in the batch, so flags are enough
    // and no share is claimed for them.
    bool sawSword = false;
    bool sawWidest = false;
    for (const CardPtr& card : RollMany()) {
        ++rarities[card->Rarity];
        for (Suit suit : card->Suit) sawSword = sawSword || suit == Suit::Sword;
        if (card->Value.size() == 22) {
            EXPECT_EQ(card->Value.Items(), Values(0, 21));
            sawWidest = true;
        }
    }
    // These checks fix the order of the three unlocked rarities, not their weights. Together with
    // the last one they also prove that all three were rolled, since a missing rarity counts as 0.
    EXPECT_GT(rarities[CardRarity::Mythic], rarities[CardRarity::Relic]);
    EXPECT_GT(rarities[CardRarity::Relic], rarities[CardRarity::Eternal]);
    EXPECT_GT(rarities[CardRarity::Eternal], 0);
    EXPECT_TRUE(sawSword);
    EXPECT_TRUE(sawWidest);
}

TEST_F(ExpeditionCardRollTest, TheHighestValueFollowsTheValueSets)
{
    // A range of the greatest width starts at value 0, so widest is one more than widestTop: 16
    // values end at 15.
    struct Case {
        std::vector<K> owned;
        V want;
        int widest;
        int widestTop;
    };
    const Case cases[] = {
        {{}, V::Ace, 13, 12},
        {{K::UnlockValuesSet1}, V::d, 16, 15},
        {{K::UnlockValuesSet1, K::UnlockValuesSet2}, V::P, 18, 17},
    };
    for (const Case& c : cases) {
        SetUp();
        for (K key : c.owned) Own(key);
        EXPECT_EQ(M::GetMaxValue(), c.want);
        for (const CardPtr& card : RollMany()) {
            // The fatal form stops the test at the first card that is too wide instead of
            // reporting thousands of them.
            ASSERT_LE(static_cast<int>(card->Value.size()), c.widest);
            if (static_cast<int>(card->Value.size()) == c.widest) {
                EXPECT_EQ(card->Value.Items(), Values(0, c.widestTop));
            }
        }
    }
}

// Equal rarities step up by one unless the next is locked. A suit held by both inputs brings in
// the next suit, so two clubs give club and heart. A top value held by both steps up too: 0 to 3
// twice gives 0 to 4. At the highest value the range grows downwards instead, so 12 and 12 give 11
// to 12. When the width limit cuts a range, the upper end stays: 0 to 7 with 2 to 9 gives 2 to 9.
TEST_F(ExpeditionCardRollTest, MergingFollowsTheSharedMaxima)
{
    const auto card = [](std::vector<Suit> suits, int from, int to, CardRarity rarity = CardRarity::None) {
        return MakeCard(std::move(suits), Values(from, to), rarity);
    };
    struct Case {
        const char* name;
        std::vector<K> owned;
        std::vector<CardPtr> inputs;
        std::vector<Suit> suits;
        std::vector<V> values;
        CardRarity rarity;
    };
    // Plain inputs share the rarity None, so every merge of two of them is Uncommon.
    const Case cases[] = {
        {"two epics make a legendary", {}, {card({Suit::Club}, 0, 0, CardRarity::Epic), card({Suit::Club}, 1, 1, CardRarity::Epic)},
         {Suit::Club, Suit::Heart}, Values(0, 1), CardRarity::Legendary},
        {"legendary is the cap without mythic", {}, {card({Suit::Club}, 0, 0, CardRarity::Legendary), card({Suit::Heart}, 1, 1, CardRarity::Legendary)},
         {Suit::Club, Suit::Heart}, Values(0, 1), CardRarity::Legendary},
        {"mythic once unlocked", {K::UnlockRarityMythic}, {card({Suit::Club}, 0, 0, CardRarity::Legendary), card({Suit::Heart}, 1, 1, CardRarity::Legendary)},
         {Suit::Club, Suit::Heart}, Values(0, 1), CardRarity::Mythic},
        {"eight wide stays eight without value sets", {}, {card({Suit::Club}, 0, 7), card({Suit::Club}, 2, 9)},
         {Suit::Club, Suit::Heart}, Values(2, 9), CardRarity::Uncommon},
        {"eight wide grows to thirteen with value set 1", {K::UnlockValuesSet1}, {card({Suit::Club}, 0, 7), card({Suit::Club}, 5, 12)},
         {Suit::Club, Suit::Heart}, Values(0, 12), CardRarity::Uncommon},
        {"Two-Nine with Three-Ten", {}, {card({Suit::Club}, 0, 7), card({Suit::Heart}, 1, 8)},
         {Suit::Club, Suit::Heart}, Values(1, 8), CardRarity::Uncommon},
        {"a shared top steps up", {}, {card({Suit::Club}, 0, 3), card({Suit::Heart}, 0, 3)},
         {Suit::Club, Suit::Heart}, Values(0, 4), CardRarity::Uncommon},
        {"spades cannot be promoted without suit unlocks", {}, {card({Suit::Spade}, 0, 0), card({Suit::Spade}, 1, 1)},
         {Suit::Spade}, Values(0, 1), CardRarity::Uncommon},
        {"two hearts make hearts and diamonds", {}, {card({Suit::Heart}, 0, 0), card({Suit::Heart}, 1, 1)},
         {Suit::Heart, Suit::Diamond}, Values(0, 1), CardRarity::Uncommon},
        {"spades promote to batons once unlocked", {K::UnlockSuitBatons}, {card({Suit::Spade}, 0, 0), card({Suit::Spade}, 1, 1)},
         {Suit::Spade, Suit::Baton}, Values(0, 1), CardRarity::Uncommon},
        {"the top value is capped", {}, {card({Suit::Club}, 12, 12), card({Suit::Heart}, 12, 12)},
         {Suit::Club, Suit::Heart}, Values(11, 12), CardRarity::Uncommon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (K key : c.owned) Own(key);
        const CardPtr merged = M::MergeCards(c.inputs);
        EXPECT_EQ(merged->Suit.Items(), c.suits);
        EXPECT_EQ(merged->Value.Items(), c.values);
        EXPECT_EQ(merged->Rarity, c.rarity);
        // Dereferencing compares the contents, so the two calls may return separate objects.
        EXPECT_EQ(*M::MergeCards(c.inputs), *merged) << "a merge of the same picks is the same card";
    }
}

// The type comes from the first input that has one, not from the strongest: magic 5 stands before
// ranged 7, so the sum 12 is Magic.
TEST_F(ExpeditionCardRollTest, MergingAddsThePowersUnderTheFirstPowerType)
{
    const CardPtr plain = MakeCard({Suit::Club}, {V::Two});
    const CardPtr ranged = MakeCard({Suit::Club}, {V::Three}, CardRarity::None, CardPowerType::Ranged, 7);
    const CardPtr magic = MakeCard({Suit::Club}, {V::Four}, CardRarity::None, CardPowerType::Magic, 5);
    const CardPtr merged = M::MergeCards({plain, ranged});
    EXPECT_EQ(merged->CardPowerType, CardPowerType::Ranged);
    EXPECT_EQ(merged->CardPower, BigDecimal(7));
    const CardPtr three = M::MergeCards({plain, magic, ranged});
    EXPECT_EQ(three->CardPowerType, CardPowerType::Magic);
    EXPECT_EQ(three->CardPower, BigDecimal(12));
    // An empty list of inputs still yields a card rather than null.
    EXPECT_NE(M::MergeCards({}), nullptr);
}

TEST_F(ExpeditionCardRollTest, UpgradingGivesPowerOrMultipliesIt)
{
    // A null card is passed through as null.
    EXPECT_EQ(M::UpgradeCard(nullptr), nullptr);
    const CardPtr plain = MakeCard({Suit::Heart}, {V::Two, V::Three}, CardRarity::Rare);
    const CardPtr strong = MakeCard({Suit::Club}, {V::Ace}, CardRarity::None, CardPowerType::Melee, 10);
    std::map<CardPowerType, int> types;
    // Upgrades are random, so the bounds are tried 600 times. A card without power gains a type
    // and 1 to 20 power; a power of 10 becomes 15 to 25, which is 1.5 to 2.5 times as much, and
    // keeps its type.
    for (int i = 0; i < 600; ++i) {
        const CardPtr upgraded = M::UpgradeCard(plain);
        ++types[upgraded->CardPowerType];
        EXPECT_GE(upgraded->CardPower, BigDecimal(1));
        EXPECT_LE(upgraded->CardPower, BigDecimal(20));
        // The round trip through int changes a fraction, so equality proves a whole number.
        EXPECT_EQ(upgraded->CardPower, BigDecimal(static_cast<int>(upgraded->CardPower)));
        EXPECT_EQ(upgraded->Suit, plain->Suit);
        EXPECT_EQ(upgraded->Value, plain->Value);
        EXPECT_EQ(upgraded->Rarity, CardRarity::Rare);

        const CardPtr stronger = M::UpgradeCard(strong);
        EXPECT_EQ(stronger->CardPowerType, CardPowerType::Melee);
        EXPECT_GE(stronger->CardPower, BigDecimal(15));
        EXPECT_LE(stronger->CardPower, BigDecimal(25));
    }
    // Unlike the index operator, count adds no entry, which keeps the size checked next correct.
    EXPECT_EQ(types.count(CardPowerType::None), 0u);
    EXPECT_EQ(types.size(), 3u);
    // Upgrading returns a new card; the inputs are unchanged after all the rounds.
    EXPECT_EQ(plain->CardPowerType, CardPowerType::None);
    EXPECT_EQ(strong->CardPower, BigDecimal(10));
}

}  // namespace
