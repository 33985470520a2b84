/*
 * Checks the small records kept for a hand: the window of recent results with its running sum, the
 * average per hand type, a card slot and the caption shown for a result. Result builds the input
 * for the window and the caption. The earn rate also depends on the clock in the global live
 * store, so the window tests run on a fixture that restores that store.
 */
#include <gtest/gtest.h>

#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreHandCard.h"
#include "Source/data/DataStoreHandLatestResults.h"
#include "Source/data/DataStoreHandText.h"
#include "Source/data/DataStoreHandTypeStats.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"

namespace {

// The hand type is fixed to Pair, which the caption test relies on when it builds the text it
// expects.
std::shared_ptr<EvaluationResult> Result(int score, double earnedGameTime, float multiplier = 1)
{
    auto result = std::make_shared<EvaluationResult>();
    result->score = BigDecimal(score);
    result->handType = HandType::Pair;
    result->earnedGameTime = earnedGameTime;
    result->multiplier = multiplier;
    return result;
}

// Runs a test against a live store of its own and puts the process's store back afterwards.
class LiveStore : public ::testing::Test {
protected:
    void TearDown() override { GlobalDataStore::ds = saved; }
    // Copied while the fixture is constructed, so before a test body can move the clock.
    DataStore saved = GlobalDataStore::ds;
};

using DataStoreHandLatestResultsTest = LiveStore;

}  // namespace

TEST_F(DataStoreHandLatestResultsTest, WindowKeepsTheLastHundredAndTheirSum)
{
    DataStoreHandLatestResults window;
    for (int i = 1; i <= 100; ++i) window.Add(Result(i, i));
    EXPECT_EQ(window.latestResults.size(), 100u);
    EXPECT_EQ(window.totalScore, BigDecimal(5050));

    // The 101st result pushes out the oldest, with score 1, so 2 is now at the front. Its score
    // must leave the sum as well: 5050 - 1 + 1000 = 6049.
    window.Add(Result(1000, 101));
    EXPECT_EQ(window.latestResults.size(), 100u);
    EXPECT_EQ(window.latestResults.front()->score, BigDecimal(2));
    EXPECT_EQ(window.totalScore, BigDecimal(5050 - 1 + 1000));
}

// The rate is the window's sum over the time since its oldest result, up to the live clock and not
// up to the newest result. At 40 that is (30 + 90) / (40 - 10) = 4. A span of zero or less gives 0
// instead of a division.
TEST_F(DataStoreHandLatestResultsTest, EarnRateDividesByTheLiveClockSinceTheOldestResult)
{
    DataStoreHandLatestResults window;
    EXPECT_EQ(window.GetEarnRatePerSecond(), BigDecimal(0));  // never flipped

    window.Add(Result(30, 10));
    window.Add(Result(90, 12));
    GlobalDataStore::ds.elapsedGameTime = 10;
    EXPECT_EQ(window.GetEarnRatePerSecond(), BigDecimal(0));  // no time has passed: no rate, no error
    GlobalDataStore::ds.elapsedGameTime = 40;
    EXPECT_EQ(window.GetEarnRatePerSecond(), BigDecimal(4));
    GlobalDataStore::ds.elapsedGameTime = 5;
    EXPECT_EQ(window.GetEarnRatePerSecond(), BigDecimal(0));  // a clock behind the results
}

// A count of zero or below yields 0, so neither an unused nor a negative record divides. 10 over 4
// must keep its fraction: 25 with exponent -1 is 2.5.
TEST(DataStoreHandTypeStatsTest, AverageScore)
{
    EXPECT_EQ(DataStoreHandTypeStats{}.GetAverageScore(), BigDecimal(0));
    EXPECT_EQ((DataStoreHandTypeStats{BigDecimal(10), -2}).GetAverageScore(), BigDecimal(0));
    EXPECT_EQ((DataStoreHandTypeStats{BigDecimal(10), 4}).GetAverageScore(), BigDecimal(BigInteger(25), -1));
}

TEST(DataStoreHandCardTest, SlotSpringsAndEvents)
{
    // A new slot already holds a card object, one with an empty Value, so card() can be read
    // before a real card is set.
    const auto slot = DataStoreHandCard::Create();
    EXPECT_EQ(slot->flipSpring->Get(), 180.0f);
    EXPECT_EQ(slot->flipSpring->config->friction, 25.0f);
    EXPECT_EQ(slot->flipSpring->config->precision, 0.1f);
    EXPECT_EQ(slot->translateSpring->config->friction, 30.0f);
    EXPECT_EQ(slot->translateSpring->config->precision, 0.1f);
    EXPECT_FALSE(slot->flipSpring->isAnimating);
    EXPECT_EQ(slot->curRotation, 180.0f);
    EXPECT_FALSE(slot->isHighlighted);
    ASSERT_NE(slot->card(), nullptr);
    EXPECT_TRUE(slot->card()->Value.empty());

    int changes = 0;
    int flips = 0;
    slot->OnCardChanged.Subscribe([&](const std::shared_ptr<const Card>&) { ++changes; });
    slot->OnCardFlipBegin.Subscribe([&] { ++flips; });
    slot->card(slot->card());  // the same card still tells the views
    slot->TriggerFlipBegin();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(flips, 1);
}

// The expected text is put together with the same helpers the game uses, so the test fixes the
// order of the parts and not the localized words.
TEST(DataStoreHandTextTest, CaptionShowsTheMultiplierAboveOne)
{
    const DataStoreHandText text;
    EXPECT_EQ(text.scaleSpring->config->friction, 20.0f);
    EXPECT_EQ(text.translateSpring->config->friction, 60.0f);
    EXPECT_EQ(text.scaleSpring->config->precision, 0.00001f);

    const std::string head = LocalizationHelper::Exclamationize(HandEvaluator::ToHumanString(HandType::Pair)) + " +" +
                             NumberFormatter::FormatBigInteger(BigDecimal(1500)) + "<sprite name=\"gold\">";
    const auto times = [](const std::string& x) {
        return " " + LocalizationHelper::Paranthesize(LocalizationHelper::Exclamationize("x" + x));
    };
    struct Case {
        float multiplier;
        std::string want;
    };
    // At 1 or below no multiplier is shown. Above that it appears as a plain decimal, still so at
    // 999.5, while 1000 goes through the big number format like the score.
    const Case cases[] = {
        {0.5f, head},
        {1.0f, head},
        {2.5f, head + times("2.5")},
        {999.5f, head + times("999.5")},
        {1000.0f, head + times(NumberFormatter::FormatBigInteger(BigDecimal(1000)))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataStoreHandText::GetHandText(*Result(1500, 0, c.multiplier)), c.want) << c.multiplier;
}
