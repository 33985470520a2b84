/*
 * Checks the tiered achievement ladders by writing totals straight into the store, or adding them
 * through QuestManager, and then reading tiers, slots and payouts back. Each objective type keeps
 * a lifetime total and a count of claimed tiers, and its current tier is the start tier plus that
 * count. Claims go through QuestManager::MaybeClaimReward with a slot built by AchievementManager,
 * so the tests cover both classes together. The fixture counts AchievementsUpdated events to tell
 * a real change from an ignored one.
 */
#include "Source/quests/AchievementManager.h"

#include <vector>

#include "Source/formatters/SaveSerializer.h"
#include "Source/quests/QuestManager.h"
#include "tests/Source/quests/QuestTestSupport.h"

namespace {

using K = UpgradeKey;
using Q = QuestObjectiveType;
using A = AchievementManager;

class AchievementManagerTest : public QuestTest {
protected:
    void SetUp() override
    {
        QuestTest::SetUp();
        // Must follow the base SetUp, which replaces the whole store and would wipe the upgrade.
        Own(K::UnlockAchievements);
        token = A::AchievementsUpdated.Subscribe([this](QuestObjectiveType) { ++updates; });
    }
    void TearDown() override
    {
        // The event is static and its handler captures this fixture, so the subscription has to
        // end before the fixture is destroyed.
        A::AchievementsUpdated.Unsubscribe(token);
        QuestTest::TearDown();
    }

    static std::vector<float> Amounts(Q type, int firstTier, int lastTier)
    {
        std::vector<float> amounts;
        for (int tier = firstTier; tier <= lastTier; ++tier) amounts.push_back(A::GetAmountRequiredForTier(type, tier));
        return amounts;
    }
    static DataStoreAchievementProgress& Entry(Q type) { return ds().achievementsByObjective[type]; }

    engine::EventToken token = 0;
    int updates = 0;
};

// The amounts fit 0.3 s per flip and 6250 s per royal flush. Tier 1 is 60 s, or 200 flips, and
// each further tier adds 1.5 times the previous step: 200 + 300 = 500, + 450 = 950, + 675 = 1625.
// Royal flushes start at tier 13, the first whose own step (60 * 1.5^12, about 7785 s) is worth at
// least one. The sum starts there too: 1.25, 3.11, 5.92 and 10.12 round up to 2, 4, 6 and 11.
TEST_F(AchievementManagerTest, TiersAreSizedInSecondsOfPlay)
{
    struct Case {
        Q type;
        int reductionLevel;
        int start;
        std::vector<float> amounts;
    };
    const Case cases[] = {
        {Q::FlipHand, 0, 1, {200, 500, 950, 1625}},
        {Q::FlipHand, 2, 1, {110, 275, 523, 894}},
        {Q::ScoreRoyalFlush, 0, 13, {2, 4, 6, 11}},
        {Q::MergeRelicCards, 0, 22, {2, 4, 6, 11}},
    };
    for (const Case& c : cases) {
        // Written for each case, so the level 2 of the second row does not carry over. That level
        // takes off 45%: 950 * 0.55 = 522.5, which becomes 523.
        Own(K::AchievementRequirementReduction, c.reductionLevel);
        EXPECT_EQ(A::GetStartTier(c.type), c.start) << static_cast<int>(c.type);
        EXPECT_EQ(Amounts(c.type, c.start, c.start + 3), c.amounts) << static_cast<int>(c.type);
        EXPECT_EQ(A::GetCurrentTier(c.type), c.start);
    }
    EXPECT_EQ(A::GetRequirementReductionPercent(2), 0.45f);
    EXPECT_EQ(A::GetRequirementReductionPercent(5), 1.0f);
}

// Tier and payout level both multiply by 1.5: 500000 * 1.5 is tier 1 at level 0, and level 2
// raises the base to 1125000, so tier 1 then pays 1687500.
TEST_F(AchievementManagerTest, RewardsGrowByHalfPerTier)
{
    EXPECT_EQ(A::GetRewardForTier(1), BigDecimal(750000));
    EXPECT_EQ(A::GetRewardForTier(2), BigDecimal(1125000));
    EXPECT_EQ(A::GetBaseReward(2), BigDecimal(1125000));
    Own(K::AchievementBasePayout, 2);
    EXPECT_EQ(A::GetRewardForTier(1), BigDecimal(1687500));
    ds().totalCurrencyEarnings[CurrencyType::PokerChips] = BigDecimal(10);
    // Ten lifetime chips roughly double the base. The factor is 0.1f widened to double, because
    // using 0.1 would be off by about 0.007, far more than the tolerance.
    EXPECT_NEAR(static_cast<double>(A::GetBaseReward(0)), 500000 * (1 + 10 * static_cast<double>(0.1f)), 1e-6);
}

TEST_F(AchievementManagerTest, ProgressCountsOnlyWhileUnlocked)
{
    Own(K::UnlockAchievements, 0);
    QuestManager::AddObjectiveProgress(Q::FlipHand, 50);
    EXPECT_TRUE(A::GetCurrentAchievements().empty());
    EXPECT_EQ(A::GetCurrentAchievement(Q::FlipHand), nullptr);
    Own(K::UnlockAchievements);
    EXPECT_EQ(Entry(Q::FlipHand).totalProgress, 0.0);
    QuestManager::AddObjectiveProgress(Q::FlipHand, 50);
    EXPECT_EQ(Entry(Q::FlipHand).totalProgress, 50.0);
    // The progress added while locked raised no event and was not credited later.
    EXPECT_EQ(updates, 1);
}

TEST_F(AchievementManagerTest, EveryTypeShowsItsCurrentTierAsAClaimedSlot)
{
    Entry(Q::FlipHand).totalProgress = 300;
    const auto slots = A::GetCurrentAchievements();
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(QUEST_OBJECTIVE_TYPE_MAX));
    EXPECT_EQ(ds().achievementsByObjective.size(), static_cast<std::size_t>(QUEST_OBJECTIVE_TYPE_MAX));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->questType, QuestType::Achievement);
        EXPECT_EQ(slots[i]->status, QuestSlotStatus::Claimed);
        // Slots follow the enum order starting at 1, since 0 is None. The index match holds here
        // because no ladder is finished; a finished one drops out of the list.
        EXPECT_EQ(slots[i]->quest->objectives[0].definition.questObjectiveType, static_cast<Q>(i + 1));
    }
    const DataStoreQuestSlot& flips = *slots[0];
    // The slot shows the lifetime total, not clamped to the tier.
    EXPECT_EQ(flips.quest->objectives[0].progress, 300.0f);
    EXPECT_EQ(flips.quest->definition.reward.value, BigDecimal(750000));
    EXPECT_TRUE(QuestManager::CanClaimReward(flips));
    EXPECT_TRUE(A::CanClaim(Q::FlipHand));
    EXPECT_FALSE(A::CanClaim(Q::ScorePair));
    // Each call builds new slot objects. The old list is still alive, so the addresses can't
    // coincide by reuse.
    EXPECT_NE(A::GetCurrentAchievements()[0], slots[0]);
}

// A total of 1000 passes 200, 500 and 950 but not 1625, so three claims succeed and the fourth is
// refused. Claiming leaves the total untouched.
TEST_F(AchievementManagerTest, ALargeTotalMakesSeveralTiersClaimableInARow)
{
    Entry(Q::FlipHand).totalProgress = 1000;
    BigDecimal paid;
    for (const BigDecimal& reward : {BigDecimal(750000), BigDecimal(1125000), BigDecimal(1687500)}) {
        // Fetched again for each claim, because a slot describes the tier that was current when it
        // was built.
        const auto slot = A::GetCurrentAchievement(Q::FlipHand);
        ASSERT_TRUE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
        paid += reward;
        EXPECT_EQ(Balance(CurrencyType::Coins), paid);
    }
    EXPECT_EQ(Entry(Q::FlipHand).claimedTiers, 3);
    EXPECT_EQ(Entry(Q::FlipHand).totalProgress, 1000.0);
    EXPECT_EQ(A::GetCurrentTier(Q::FlipHand), 4);
    EXPECT_FALSE(A::CanClaim(Q::FlipHand));
    EXPECT_FALSE(QuestManager::MaybeClaimReward(*A::GetCurrentAchievement(Q::FlipHand), VFX_POS));
    EXPECT_EQ(updates, 3);
}

TEST_F(AchievementManagerTest, AClaimedSlotCannotBeHandedInASecondTime)
{
    Entry(Q::FlipHand).totalProgress = 300;
    const auto slot = A::GetCurrentAchievement(Q::FlipHand);
    ASSERT_TRUE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
    const BigDecimal paid = Balance(CurrencyType::Coins);
    // The stale slot still looks complete, but tier 2 needs 500: nothing more is paid.
    ASSERT_TRUE(QuestManager::CanClaimReward(*slot));
    EXPECT_FALSE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
    EXPECT_EQ(Balance(CurrencyType::Coins), paid);
    EXPECT_EQ(Entry(Q::FlipHand).claimedTiers, 1);
    // What has been paid is recorded in claimedTiers, not on the temporary quest.
    EXPECT_FALSE(slot->quest->isRewardClaimed);
}

TEST_F(AchievementManagerTest, ALadderWithEveryTierClaimedStopsCounting)
{
    // Tiers 13 to 100 are 88 tiers, so 88 claims finish the ladder and 87 leave tier 100 open.
    Entry(Q::ScoreRoyalFlush).claimedTiers = 88;
    Entry(Q::ScoreRoyalFlush).totalProgress = 1e30;
    EXPECT_EQ(A::GetCurrentAchievement(Q::ScoreRoyalFlush), nullptr);
    EXPECT_FALSE(A::CanClaim(Q::ScoreRoyalFlush));
    QuestManager::AddObjectiveProgress(Q::ScoreRoyalFlush, 1);
    EXPECT_EQ(Entry(Q::ScoreRoyalFlush).totalProgress, 1e30);
    // Adding 1 to 1e30 is lost in double rounding anyway, so the event count is what shows that
    // the progress was ignored.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(A::GetCurrentAchievements().size(), static_cast<std::size_t>(QUEST_OBJECTIVE_TYPE_MAX - 1));
    Entry(Q::ScoreRoyalFlush).claimedTiers = 87;
    EXPECT_EQ(A::GetCurrentTier(Q::ScoreRoyalFlush), 100);
    EXPECT_TRUE(A::CanClaim(Q::ScoreRoyalFlush));
}

// A float can't hold 16777217, so a float total would stick at 2^24 when 1 is added. The total has
// to be a double both in memory and in the save.
TEST_F(AchievementManagerTest, ProgressKeepsCountingPastTwoToTheTwentyFourAcrossASave)
{
    Entry(Q::FlipCard).totalProgress = 16777216.0;
    for (int i = 0; i < 3; ++i) QuestManager::AddObjectiveProgress(Q::FlipCard, 1);
    EXPECT_EQ(Entry(Q::FlipCard).totalProgress, 16777219.0);

    SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(ds()));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    GlobalDataStore::ds = std::move(*read.store);
    EXPECT_EQ(Entry(Q::FlipCard).totalProgress, 16777219.0);
    QuestManager::AddObjectiveProgress(Q::FlipCard, 1);
    EXPECT_EQ(Entry(Q::FlipCard).totalProgress, 16777220.0);
}

}  // namespace
