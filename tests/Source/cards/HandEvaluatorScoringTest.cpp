/*
 * Pins the numbers and texts that HandEvaluator produces, first the score tables for hand types,
 * values, suits and rarities, then whole hands with their involved cards, joker and game time.
 * Whole hands mostly pass through the local Evaluate helper, which hands over the game time
 * itself. One test calls the shorter form instead, which takes unlocks and time from the global
 * data store; it changes that store and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreAscensionUpgrades.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "tests/Source/cards/CardNotation.h"

namespace {

using card_notation::MakeCard;
using card_notation::MakeHand;

// Gives a float as text so that the tables can be compared without its last, inexact digits. The
// %g format drops trailing zeros and changes to an exponent at seven digits: 4000000 stays as it
// is, while ten million becomes 1e+07.
std::string SevenDigits(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::shared_ptr<EvaluationResult> Evaluate(const std::vector<std::shared_ptr<const Card>>& cards,
                                           const DataStoreHand* hand = nullptr, double elapsedGameTime = 0.0)
{
    return HandEvaluator::EvaluateHand(cards, hand, {}, nullptr, elapsedGameTime);
}

}  // namespace

TEST(HandEvaluatorScoring, BaseAndFlatScoresPerHandType)
{
    // B = (1 / p) * 200 and F = (40 / p) * 100 in single precision, to seven significant digits.
    struct Case {
        int handType;
        const char* base;
        const char* flat;
    };
    // With p = 40, type 2 gets 200 / 40 = 5 and 4000 / 40 = 100, so the flat score is 20 times the
    // base. Types 23 and 24 score like 5, and 25 and 26 like 6. The numbers 27 and -1 lie outside
    // the enumeration and score like type 0.
    const Case cases[] = {
        {0, "1", "20"},
        {1, "1", "20"},
        {2, "5", "100"},
        {3, "9.090909", "181.8182"},
        {4, "27.77778", "555.5556"},
        {5, "62.5", "1250"},
        {6, "52.63158", "1052.632"},
        {7, "41.66666", "833.3333"},
        {8, "250", "5000"},
        {9, "9090.909", "181818.2"},
        {10, "86956.52", "1739130"},
        {11, "357.1429", "7142.857"},
        {12, "3278.688", "65573.77"},
        {13, "526.3158", "10526.32"},
        {14, "13513.51", "270270.2"},
        {15, "76045.63", "1520912"},
        {16, "500000", "1e+07"},
        {17, "2e+09", "4e+10"},
        {18, "200000", "4000000"},
        {19, "2e+08", "4e+09"},
        {20, "83.33333", "1666.667"},
        {21, "1560.062", "31201.25"},
        {22, "46511.63", "930232.5"},
        {23, "62.5", "1250"},
        {24, "62.5", "1250"},
        {25, "52.63158", "1052.632"},
        {26, "52.63158", "1052.632"},
        {27, "1", "20"},
        {-1, "1", "20"},
    };
    for (const auto& c : cases) {
        const auto handType = static_cast<HandType>(c.handType);
        EXPECT_EQ(SevenDigits(HandEvaluator::GetBaseHandScore(handType)), c.base) << c.handType;
        EXPECT_EQ(SevenDigits(HandEvaluator::GetFlatHandScore(handType)), c.flat) << c.handType;
    }
}

TEST(HandEvaluatorScoring, CardScoreTables)
{
    // The table needs an entry for each value up to VALUE_MAX, or the loop would read past its
    // end. The scores rise by a half up to index 12 and then jump to 10. They are exact in binary,
    // so plain equality is enough.
    const float valueScores[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f,
                                 6.5f, 7.0f, 10,   15,   23,   34,   52,   78,   118,  178,  268};
    for (int value = 0; value <= VALUE_MAX; ++value)
        EXPECT_EQ(HandEvaluator::GetValueScore(static_cast<Value>(value)), valueScores[value]) << value;
    const float suitScores[] = {1, 2, 3, 4, 33, 66, 132, 264};
    for (int suit = 0; suit <= SUIT_MAX; ++suit)
        EXPECT_EQ(HandEvaluator::GetSuitScore(static_cast<Suit>(suit)), suitScores[suit]) << suit;
    const float rarityMultipliers[] = {1, 1.5f, 3, 6, 12, 24, 48, 96};
    for (int rarity = 0; rarity <= CARD_RARITY_MAX; ++rarity)
        EXPECT_EQ(HandEvaluator::GetRarityMultiplier(static_cast<CardRarity>(rarity)), rarityMultipliers[rarity]);

    // A number outside the range adds nothing as a value or suit, but as a rarity it gives the
    // neutral factor 1, since 0 would wipe out the product for the whole hand.
    for (int outside : {-1, 22, 1000}) {
        EXPECT_EQ(HandEvaluator::GetValueScore(static_cast<Value>(outside)), 0.0f) << outside;
        EXPECT_EQ(HandEvaluator::GetSuitScore(static_cast<Suit>(outside)), 0.0f) << outside;
        EXPECT_EQ(HandEvaluator::GetRarityMultiplier(static_cast<CardRarity>(outside)), 1.0f) << outside;
    }
}

TEST(HandEvaluatorScoring, WildcardsScoreByTheirLastValueAndSuit)
{
    // The last entry of the list counts, not the highest: 2/A scores the ace's 7, while A/2 scores
    // the two's 1.
    EXPECT_EQ(HandEvaluator::GetValueScore(*MakeCard("2/A-c")), 7.0f);
    EXPECT_EQ(HandEvaluator::GetValueScore(*MakeCard("A/2-c")), 1.0f);
    EXPECT_EQ(HandEvaluator::GetSuitScore(*MakeCard("2-w/c")), 1.0f);
    EXPECT_EQ(HandEvaluator::GetSuitScore(*MakeCard("2-c/w")), 264.0f);
    // A card from a damaged save may lack either list: it scores 0 there instead of failing.
    const Card blank;
    EXPECT_EQ(HandEvaluator::GetValueScore(blank), 0.0f);
    EXPECT_EQ(HandEvaluator::GetSuitScore(blank), 0.0f);
}

TEST(HandEvaluatorScoring, WorkedScores)
{
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<const Card>> cards;
        HandType handType;
        float multiplier;
        BigDecimal score;
    };
    // The score is flat + base * sum of values * sum of suits * multiplier. The aces of hearts and
    // spades give 100 + 5 * 14 * 6 = 520. Two rare ones multiply by 3 * 3 = 9, which leaves the
    // flat part alone: 100 + 420 * 9 = 3880. The royal flush is so large that neighbouring floats
    // lie 256 apart, so its expected score is a rounded one.
    const Case cases[] = {
        {"empty hand", {}, HandType::None, 1.0f, 20},
        {"two of clubs", MakeHand("2-c"), HandType::HighCard, 1.0f, 21},
        {"pair of aces", MakeHand("A-h A-s"), HandType::Pair, 1.0f, 520},
        {"rare pair of aces", MakeHand("A-h A-s", CardRarity::Rare), HandType::Pair, 9.0f, 3880},
        {"royal flush of swords", MakeHand("10-w J-w Q-w K-w A-w"), HandType::RoyalFlush, 1.0f,
         BigDecimal(3445217024LL)},
        // 100 + 5 * 14 * 0: the suitless cards earn the flat score only.
        {"pair without suits",
         {std::make_shared<const Card>(CardList<Suit>{}, CardList<Value>{Value::Ace}),
          std::make_shared<const Card>(CardList<Suit>{}, CardList<Value>{Value::Ace})},
         HandType::Pair, 1.0f, 100},
        {"unknown rarity multiplies by one",
         {MakeCard("A-h"), std::make_shared<const Card>(CardList<Suit>{Suit::Spade}, CardList<Value>{Value::Ace},
                                                        static_cast<CardRarity>(42))},
         HandType::Pair, 1.0f, 520},
    };
    for (const auto& c : cases) {
        const auto result = Evaluate(c.cards);
        EXPECT_EQ(result->handType, c.handType) << c.name;
        EXPECT_EQ(result->multiplier, c.multiplier) << c.name;
        EXPECT_EQ(result->score, c.score) << c.name << ": " << result->score;
    }
}

TEST(HandEvaluatorScoring, ScoreIsTheSinglePrecisionValueReadExactly)
{
    // 1052.632 + 52.63158 * 20 * 10 rounds to the float 11578.9482421875, whose exact digits the
    // decimal keeps.
    const auto result = Evaluate(MakeHand("2-h 5-h 9-h J-h K-h"));
    ASSERT_EQ(result->handType, HandType::Flush);
    // The text is the digits followed by a power of ten, so no digit of the float is lost to
    // rounding.
    EXPECT_EQ(result->score.ToString(), "115789482421875E-10");
}

TEST(HandEvaluatorScoring, InvolvedCardsKeepPickOrderAndMembers)
{
    const auto cards = MakeHand("K-h 3-s K-c 3-d K-d");
    const auto result = Evaluate(cards);
    ASSERT_EQ(result->handType, HandType::FullHouse);
    // The three kings come before the two threes although the hand mixes them; within each group
    // the order of the hand is kept.
    const std::vector<std::shared_ptr<const Card>> want = {cards[0], cards[2], cards[4], cards[1], cards[3]};
    EXPECT_EQ(result->involvedCards.Cards(), want);

    const auto joker = MakeCard("A-h");
    const auto withJoker = Evaluate({MakeCard("A-s"), MakeCard("5-c"), joker});
    EXPECT_TRUE(withJoker->involvedCards.Contains(joker));
    // Membership follows the shared suit and value lists: a new card built from the joker card's
    // own lists is found, but a separately made ace of hearts is not.
    EXPECT_TRUE(withJoker->involvedCards.Contains(*std::make_shared<const Card>(joker->Suit, joker->Value)));
    EXPECT_FALSE(withJoker->involvedCards.Contains(*MakeCard("A-h")));
}

TEST(HandEvaluatorScoring, ResultCopiesTheHandsJokerAndGameTime)
{
    DataStoreHand hand;
    hand.joker.jokerType = JokerType::FourStraightJoker;
    hand.joker.jokerData = JokerIncrementalBonusData{3};

    const auto result = Evaluate(MakeHand("2-c"), &hand, 125.5);
    // The hand is changed only after the evaluation, so a result that still referred to it would
    // show None and 4 instead of the values checked below.
    hand.joker.jokerType = JokerType::None;
    std::get<JokerIncrementalBonusData>(*hand.joker.jokerData).incrementCount = 4;

    ASSERT_TRUE(result->joker.has_value());
    EXPECT_EQ(result->joker->jokerType, JokerType::FourStraightJoker);
    EXPECT_EQ(std::get<JokerIncrementalBonusData>(*result->joker->jokerData).incrementCount, 3);
    EXPECT_EQ(result->earnedGameTime, 125.5);

    EXPECT_FALSE(Evaluate(MakeHand("2-c"))->joker.has_value());
}

TEST(HandEvaluatorScoring, LiveStoreGivesUnlocksAndGameTime)
{
    DataStore& ds = GlobalDataStore::ds;
    // Copies of the live state, put back before the first check so that a failed expectation
    // cannot leave changed unlocks or time to other tests.
    const auto savedUpgrades = ds.ascensionUpgrades.upgrades;
    const double savedTime = ds.elapsedGameTime;
    ds.ascensionUpgrades.upgrades = {{UpgradeKey::UnlockFiveOfAKind, 1}};
    ds.elapsedGameTime = 77.25;

    const auto cards = MakeHand("9-c 9-d 9-h 9-s 9-b");
    const auto live = HandEvaluator::EvaluateHand(cards, nullptr);
    // An entry at level 0 counts as locked even though the key is present, so the same five nines
    // fall back to four of a kind.
    ds.ascensionUpgrades.upgrades = {{UpgradeKey::UnlockFiveOfAKind, 0}};
    const auto levelZero = HandEvaluator::EvaluateHand(cards, nullptr);
    ds.ascensionUpgrades.upgrades = savedUpgrades;
    ds.elapsedGameTime = savedTime;

    EXPECT_EQ(live->handType, HandType::FiveOfAKind);
    EXPECT_EQ(live->earnedGameTime, 77.25);
    EXPECT_EQ(levelZero->handType, HandType::FourOfAKind);
}

TEST(HandEvaluatorScoring, ResultText)
{
    const auto result = Evaluate(MakeHand("A-h A-s"));
    // The score 520 is written as 52E1, with its trailing zero moved into the exponent.
    EXPECT_EQ(result->ToString(), "{EvaluationResult;score=52E1,handType=Pair}");
}

TEST(HandEvaluatorScoring, HandTypeNames)
{
    struct Case {
        int handType;
        const char* want;
    };
    // The shorter straights and flushes, 23 to 26, share the plain names, and numbers outside the
    // enumeration read as Nothing.
    const Case cases[] = {
        {0, "Nothing"},          {1, "High Card"},      {10, "Royal Flush"}, {22, "Fuller House"},
        {23, "Straight"},        {24, "Straight"},      {25, "Flush"},       {26, "Flush"},
        {27, "Nothing"},         {-3, "Nothing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandEvaluator::ToHumanString(static_cast<HandType>(c.handType)), c.want) << c.handType;
}
