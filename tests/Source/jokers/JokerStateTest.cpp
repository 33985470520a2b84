/*
 * Checks the jokers that carry a stored record from one flip to the next: the hand-type streak,
 * the incremental bonus and the copied highest card. The tests hand one record variable to
 * FlipWith repeatedly, so a flip reads what the previous one wrote and the order of flips is part
 * of what is checked. Multipliers are mostly judged against Plain, the same hand evaluated with no
 * joker. The later tests start from missing, foreign or out-of-range records, and the last one
 * checks which state the result itself reports.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Source/data/DataStoreHand.h"
#include "tests/Source/jokers/JokerTestSupport.h"

namespace {

using JT = JokerType;

// The multiplier is 5 to the power of streakSize. The first pair has no earlier hand to match, so
// it gives size 0 and factor 1; the next two pairs give 5 and 25. The flush drops back to 0, and a
// second flush, in another suit, counts as equal because only the hand type is compared.
TEST_F(JokerTest, StreakGrowsWithEqualHandTypesAndResetsOnAChange)
{
    struct Step {
        std::string hand;
        bool triggers;
        float multiplier;
        int streakSize;
    };
    const Step steps[] = {
        {"A-h A-s", false, 1, 0},    {"K-h K-s", true, 5, 1},     {"2-h 2-s", true, 25, 2},
        {"2-h 4-h 6-h 8-h 10-h", false, 1, 0}, {"3-c 5-c 7-c 9-c J-c", true, 5, 1},
    };
    // Declared outside the loop because the steps build on each other.
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::StreakMultiplier).CreateData();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hand);
        const Hand hand = H(step.hand);
        const Flip flip = FlipWith(JT::StreakMultiplier, hand, data);
        EXPECT_EQ(flip.didTrigger, step.triggers);
        ExpectMultiplied(*flip.result, *Plain(hand), step.multiplier);
        EXPECT_EQ(std::get<JokerStreakData>(*data).streakSize, step.streakSize);
        // The last hand type is stored on a reset too, otherwise the flip after a change could not
        // begin a new streak.
        EXPECT_EQ(std::get<JokerStreakData>(*data).lastHandType, flip.result->handType);
    }
}

// The first flip has size 0, so size 8 is reached on the ninth flip with 5^8 = 390625, and flips
// ten and eleven must repeat it. These values are whole numbers small enough for a float to hold
// exactly, so comparing with == is sound.
TEST_F(JokerTest, StreakStopsGrowingAtEight)
{
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::StreakMultiplier).CreateData();
    const Hand hand = H("A-h A-s");
    std::vector<float> multipliers;
    for (int flip = 0; flip < 11; ++flip)
        multipliers.push_back(FlipWith(JT::StreakMultiplier, hand, data).result->multiplier);
    const std::vector<float> expected = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 390625, 390625};
    EXPECT_EQ(multipliers, expected);
    EXPECT_EQ(std::get<JokerStreakData>(*data).streakSize, 8);
}

TEST_F(JokerTest, StreakIgnoresFlipsThatDrewNothing)
{
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::StreakMultiplier).CreateData();
    // Three equal flips in a row would leave streakSize at 2 if empty hands were counted.
    for (int flip = 0; flip < 3; ++flip) {
        const Flip empty = FlipWith(JT::StreakMultiplier, {}, data);
        EXPECT_FALSE(empty.didTrigger);
        EXPECT_EQ(empty.result->score, BigDecimal(20));
    }
    EXPECT_EQ(std::get<JokerStreakData>(*data).streakSize, 0);
}

// The bonus is half the count including the current flip, so counts 1, 2 and 3 give 0.5, 1.0 and
// 1.5. The first trigger therefore halves the score.
TEST_F(JokerTest, IncrementalBonusCountsUpBeforeEachTriggerToItsCap)
{
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::IncrementalBonusPair).CreateData();
    const Hand pair = H("A-h A-s");
    for (const float m : {0.5f, 1.0f, 1.5f})
        ExpectMultiplied(*FlipWith(JT::IncrementalBonusPair, pair, data).result, *Plain(pair), m);
    EXPECT_EQ(std::get<JokerIncrementalBonusData>(*data).incrementCount, 3);

    // Jumps straight to the cap. The expected 2500.5 is 0.5 * 5001: the multiplier uses the stored
    // count plus one, while the count written back stays at 5000.
    std::get<JokerIncrementalBonusData>(*data).incrementCount = 5000;
    for (int flip = 0; flip < 2; ++flip)
        ExpectMultiplied(*FlipWith(JT::IncrementalBonusPair, pair, data).result, *Plain(pair), 2500.5f);
    EXPECT_EQ(std::get<JokerIncrementalBonusData>(*data).incrementCount, 5000);
}

TEST_F(JokerTest, CopyHighestCardPlaysLastFlipsHighestCardOneRarityUp)
{
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::CopyHighestCard).CreateData();
    const Hand first = H("5-c K-d 9-s K-h");
    const Flip flip1 = FlipWith(JT::CopyHighestCard, first, data);
    EXPECT_FALSE(flip1.didTrigger);
    ExpectMultiplied(*flip1.result, *Plain(first), 1.0f);

    // A reference into data, so the checks further down see what each later flip writes.
    const auto& record = std::get<JokerCopyHighestCardData>(*data);
    EXPECT_FALSE(record.currentlyActingAsCard);
    ASSERT_TRUE(record.copiedCard);
    // Held by value, since the record moves on to another card with the next flip.
    const auto copy = record.copiedCard;
    // The first of the two kings, shared lists, one rarity higher.
    EXPECT_TRUE(copy->Suit.IsSameList(first[1]->Suit));
    EXPECT_TRUE(copy->Value.IsSameList(first[1]->Value));
    EXPECT_EQ(copy->Rarity, CardRarity::Uncommon);

    const Hand second = H("K-s 2-c");
    // The hand holds a single king, so the pair can only come from the card copied on the previous
    // flip.
    const Flip flip2 = FlipWith(JT::CopyHighestCard, second, data);
    EXPECT_TRUE(flip2.didTrigger);
    EXPECT_EQ(flip2.result->handType, HandType::Pair);
    EXPECT_TRUE(flip2.result->involvedCards.Contains(copy));
    EXPECT_EQ(record.currentlyActingAsCard, copy);
    EXPECT_EQ(record.copiedCard->Value[0], Value::King);
    // The king of spades from this hand has replaced the earlier copy as the card for the next
    // flip.
    EXPECT_NE(record.copiedCard, copy);

    // A pair of twos does not need the copied king.
    const Flip flip3 = FlipWith(JT::CopyHighestCard, H("2-h 2-s"), data);
    EXPECT_FALSE(flip3.didTrigger);
    EXPECT_EQ(flip3.result->handType, HandType::Pair);
    EXPECT_EQ(record.copiedCard->Value[0], Value::Two);
}

// An Eternal card has no higher step, so its copy stays Eternal. With an empty hand the copy plays
// alone, which triggers the joker, and there is no new highest card to replace it.
TEST_F(JokerTest, CopyHighestCardCapsAtEternalAndKeepsItsCopyOnAnEmptyHand)
{
    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::CopyHighestCard).CreateData();
    FlipWith(JT::CopyHighestCard, H("A-w", CardRarity::Eternal), data);
    const auto copy = std::get<JokerCopyHighestCardData>(*data).copiedCard;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Rarity, CardRarity::Eternal);

    const Flip empty = FlipWith(JT::CopyHighestCard, {}, data);
    EXPECT_TRUE(empty.didTrigger);
    EXPECT_EQ(empty.result->handType, HandType::HighCard);
    EXPECT_EQ(std::get<JokerCopyHighestCardData>(*data).copiedCard, copy);
}

// A save can hold no record, or one of another kind (an unknown tag, a nil record). The joker must
// neither crash nor forget its state on every flip: it starts a record of its own kind.
TEST_F(JokerTest, MissingOrForeignRecordsAreReplacedByAFreshOne)
{
    // expectedIndex is the position of the record kind in the stored-data variant: 1 streak, 2
    // incremental bonus, 3 copied card. firstTriggers is true just for the incremental bonus, as
    // the other two need an earlier flip to work from.
    struct Case {
        JT jokerType;
        std::optional<IDataStoreJokerStoredData> data;
        std::size_t expectedIndex;
        bool firstTriggers;
    };
    const Case cases[] = {
        {JT::StreakMultiplier, std::nullopt, 1, false},
        {JT::StreakMultiplier, JokerNoData{}, 1, false},
        {JT::IncrementalBonusPair, std::nullopt, 2, true},
        {JT::IncrementalBonusPair, JokerStreakData{3, HandType::Pair}, 2, true},
        {JT::CopyHighestCard, std::nullopt, 3, false},
        {JT::CopyHighestCard, JokerIncrementalBonusData{7}, 3, false},
    };
    const Hand pair = H("A-h A-s");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.jokerType));
        // A local copy, because the flip writes to the record and the cases are const.
        std::optional<IDataStoreJokerStoredData> data = c.data;
        const Flip first = FlipWith(c.jokerType, pair, data);
        EXPECT_EQ(first.didTrigger, c.firstTriggers);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->index(), c.expectedIndex);
        // From the second flip on the joker works from its new record.
        EXPECT_TRUE(FlipWith(c.jokerType, pair, data).didTrigger);
        EXPECT_EQ(data->index(), c.expectedIndex);
    }
}

// A count below zero is treated as 0, so -40 gives the first streak step, 5, and -7 gives 0.5 with
// a stored count of 1. A huge streak is held to 8, giving 390625. Both streak records name Pair so
// that the flipped pair continues them.
TEST_F(JokerTest, DamagedCountsFromASaveStayWithinTheirBounds)
{
    std::optional<IDataStoreJokerStoredData> streak = JokerStreakData{-40, HandType::Pair};
    const Hand pair = H("A-h A-s");
    ExpectMultiplied(*FlipWith(JT::StreakMultiplier, pair, streak).result, *Plain(pair), 5.0f);
    streak = JokerStreakData{1000000, HandType::Pair};
    ExpectMultiplied(*FlipWith(JT::StreakMultiplier, pair, streak).result, *Plain(pair), 390625.0f);

    std::optional<IDataStoreJokerStoredData> count = JokerIncrementalBonusData{-7};
    ExpectMultiplied(*FlipWith(JT::IncrementalBonusPair, pair, count).result, *Plain(pair), 0.5f);
    EXPECT_EQ(std::get<JokerIncrementalBonusData>(*count).incrementCount, 1);
}

// Calls EvaluateHand directly because FlipWith passes no hand. The joker updates the very record
// that lives inside that hand, so the result has to take its copy before the update: the hand ends
// at 3 while the result still shows 2.
TEST_F(JokerTest, ResultKeepsTheJokerAsItWasBeforeTheFlip)
{
    DataStoreHand hand;
    hand.joker.jokerType = JT::StreakMultiplier;
    hand.joker.jokerData = JokerStreakData{2, HandType::Pair};
    bool didTrigger = false;
    const auto result = Jokers::GetJoker(hand.joker.jokerType)
                            .EvaluateHand(H("A-h A-s"), &hand, hand.joker.jokerData, didTrigger);
    EXPECT_TRUE(didTrigger);
    EXPECT_EQ(std::get<JokerStreakData>(*hand.joker.jokerData).streakSize, 3);
    ASSERT_TRUE(result->joker.has_value());
    EXPECT_EQ(result->joker->jokerType, JT::StreakMultiplier);
    EXPECT_EQ(std::get<JokerStreakData>(*result->joker->jokerData).streakSize, 2);
}

}  // namespace
