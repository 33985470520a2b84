/*
 * Checks the calculations on saved records: expedition times, the joker shop's refresh, quest
 * slots and quest progress. Most of these records hold little more than a start time and take the
 * clock and the upgrade levels from GlobalDataStore::ds, so the tests move time by setting
 * elapsedGameTime and change durations by adding upgrades. Upgrades add up within a test, which
 * makes the order of its steps part of the expected numbers.
 */
#include <gtest/gtest.h>

#include "Source/upgrades/DataStoreExpedition.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/DataStoreJokerShop.h"
#include "Source/quests/DataStoreQuestSlot.h"
#include "Source/quests/Quest.h"
#include "Source/Card.h"

namespace {

// The records read the live store; each test gets a fresh one and the process's store back after.
class SavedRecords : public ::testing::Test {
protected:
    void SetUp() override { GlobalDataStore::ds = DataStore(); }
    void TearDown() override { GlobalDataStore::ds = saved; }
    DataStore& ds() { return GlobalDataStore::ds; }
    // Initialised while the fixture is constructed, which happens before SetUp replaces the store,
    // so it holds the store from before the test.
    DataStore saved = GlobalDataStore::ds;
};

}  // namespace

TEST_F(SavedRecords, ExpeditionDurationAndState)
{
    DataStoreExpedition expedition;
    EXPECT_EQ(expedition.GetState(), ExpeditionState::Ready);
    // An expedition that was never started reports a huge negative remaining time, not the full
    // 240 seconds.
    EXPECT_LT(expedition.GetExpeditionRemainingSec(), -1e38f);
    EXPECT_EQ(expedition.GetExpeditionDurationSec(), 240.0f);

    ds().globalUpgrades.AddUpgrade(UpgradeKey::ExpeditionSpeedup, 5);
    // Each level takes off 9 percent, so five levels leave 240 * 0.55 = 132 seconds. The
    // comparison is exact, so the expression is written out in float arithmetic instead of as 132.
    EXPECT_EQ(expedition.GetExpeditionDurationSec(), 240.0f * (5.0f * -0.09f + 1.0f));
    ds().ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockGlobalExpeditions, 1);
    // The global unlock halves the 132 seconds that the five speedup levels left.
    EXPECT_NEAR(expedition.GetExpeditionDurationSec(), 66.0f, 1e-4f);

    ds().elapsedGameTime = 100;
    expedition.expeditionStartGameTime = 100;
    EXPECT_EQ(expedition.GetState(), ExpeditionState::OnExpedition);
    EXPECT_FLOAT_EQ(expedition.GetExpeditionElapsedPct(), 0.0f);
    ds().elapsedGameTime = 100 + 66.0;
    EXPECT_EQ(expedition.GetState(), ExpeditionState::Ready);  // over, and nothing on offer
    // Once the time is over, only the presence of results separates an expedition waiting to be
    // claimed from one that is ready to start.
    expedition.expeditionResults = {std::make_shared<const Card>(CardList<Suit>{Suit::Club}, CardList<Value>{Value::Two})};
    EXPECT_EQ(expedition.GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    ds().elapsedGameTime = 100 + 132.0;
    EXPECT_NEAR(expedition.GetExpeditionElapsedPct(), 2.0f, 1e-5f);  // not clamped
}

TEST_F(SavedRecords, JokerShopRefreshTime)
{
    DataStoreJokerShop shop;
    EXPECT_EQ(shop.GetRemainingRefreshSec(), 0.0f);
    // With no refresh running there are no seconds left, yet the share is 1: despite its name it
    // reads as the part already done.
    EXPECT_EQ(shop.GetRemainingRefreshPct(), 1.0f);

    shop.status = JokerShopStatus::ShopRefreshing;
    shop.refreshStartTime = 10;
    EXPECT_EQ(shop.GetRemainingRefreshSec(30), 0.0f);  // locked
    // While jokers are locked the refresh makes no progress, so the share is 0 although the
    // seconds are 0 as well.
    EXPECT_EQ(shop.GetRemainingRefreshPct(), 0.0f);

    ds().ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
    ds().elapsedGameTime = 70;
    // The refresh began at 10 and it is now 70, so 60 seconds have passed and 60 are left of 120,
    // which gives the share of 0.5.
    EXPECT_EQ(shop.GetRemainingRefreshSec(), 60.0f);
    EXPECT_FLOAT_EQ(shop.GetRemainingRefreshPct(), 0.5f);
    EXPECT_EQ(shop.GetRemainingRefreshSec(500), 0.0f);  // raised to 0

    ds().ascensionUpgrades.AddUpgrade(UpgradeKey::JokerShopRefreshSpeed, 3);  // duration below 0
    // A duration that is not positive counts as a finished refresh, which avoids a share computed
    // with a negative divisor.
    EXPECT_EQ(shop.GetRemainingRefreshPct(), 1.0f);
}

TEST_F(SavedRecords, QuestSlotWaitFollowsTheRefreshLevel)
{
    DataStoreQuestSlot slot;
    ds().elapsedGameTime = 90;
    // The slot's wait runs from game time 0 and takes 180 seconds, so at 90 half of it is left.
    EXPECT_EQ(slot.GetFillRemainingSec(), 90.0f);
    EXPECT_FLOAT_EQ(slot.GetFillElapsedPct(), 0.5f);
    ds().globalUpgrades.AddUpgrade(UpgradeKey::QuestRefreshTime, 10);
    // Ten levels cut the wait from 180 to 18 seconds. Unlike the shop's, this remaining time is
    // not raised to 0, so it comes out as -72.
    EXPECT_NEAR(slot.GetFillRemainingSec(), 18.0f - 90.0f, 1e-4f);
}

TEST(QuestRecords, ObjectivesAndProgress)
{
    QuestDefinition definition;
    definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::FlipHand, 300},
                             QuestObjectiveDefinition{QuestObjectiveType::ScorePair, 1}};
    Quest quest(definition);
    ASSERT_EQ(quest.objectives.size(), 2u);
    EXPECT_EQ(quest.objectives[0].definition.amountRequired, 300.0f);
    EXPECT_FALSE(quest.IsComplete());

    QuestObjective& flips = quest.objectives[0];
    flips.progress = 295;
    flips.AddProgress(10);
    // 295 + 10 would be 305; progress stops at the required amount, and the large negative step
    // below stops at 0.
    EXPECT_EQ(flips.progress, 300.0f);
    flips.AddProgress(-1000);
    EXPECT_EQ(flips.progress, 0.0f);
    flips.AddProgress(300);
    quest.objectives[1].AddProgress(1);
    EXPECT_TRUE(quest.IsComplete());
    // A quest without objectives has nothing left to do and counts as complete.
    EXPECT_TRUE(Quest(QuestDefinition{}).IsComplete());

    QuestObjective damaged{QuestObjectiveDefinition{QuestObjectiveType::FlipHand, -5}, 0};
    damaged.AddProgress(1);  // a requirement below 0 from a damaged save still gives a defined result
    // The limits 0 and -5 are the wrong way round here, and the upper one wins. std::clamp
    // requires ordered limits, so it could not be used for this without a check.
    EXPECT_EQ(damaged.progress, -5.0f);
}

TEST_F(SavedRecords, ObjectiveTableAndAvailability)
{
    using T = QuestObjectiveType;
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(T::FlipCard), 0.04285f);
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(T::ScoreRoyalFlush), 6250.0f);
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(T::None), 1.0f);
    // A number without a table entry, such as one read from a file, gets the same neutral estimate
    // as None instead of 0.
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(static_cast<T>(45)), 1.0f);

    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(T::None));
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(T::SpinGlobe));
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(T::DiscoverCard));
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(static_cast<T>(45)));
    ds().globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(T::DiscoverCard));
    ds().globalUpgrades.AddUpgrade(UpgradeKey::MergeExpeditionUnlock, 1);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(T::MergeSuitPromoted));
    // The merge unlock opens suit promotion but is not enough for relic cards, which also need the
    // relic rarity added below.
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(T::MergeRelicCards));
    ds().ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockRarityRelic, 1);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(T::MergeRelicCards));
}
