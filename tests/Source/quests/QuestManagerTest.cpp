/*
 * Follows quest slots through their cycle: Filling while they wait, Filled once a quest is
 * offered, Claimed once it is accepted, and Filling again after a decline or a hand-in.
 * ManageQuestSlots creates missing slots and fills those whose wait is over, so tests move
 * elapsedGameTime by hand and call it again. Other tests check the rolled objectives and rewards
 * against their bounds. Three event counters in the fixture show which steps report a change.
 */
#include "Source/quests/QuestManager.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/quests/QuestTestSupport.h"

namespace {

using K = UpgradeKey;
using Q = QuestObjectiveType;
using S = QuestSlotStatus;

class QuestManagerTest : public QuestTest {
protected:
    void SetUp() override
    {
        QuestTest::SetUp();
        // The order matters: TearDown unsubscribes by index, with added at 0, updated at 1 and
        // rewarded at 2.
        tokens = {QuestManager::OnQuestAdded.Subscribe([this](DataStoreQuestSlot&) { ++added; }),
                  QuestManager::OnQuestUpdated.Subscribe([this](DataStoreQuestSlot&) { ++updated; }),
                  QuestManager::OnQuestRewardClaimed.Subscribe([this](DataStoreQuestSlot&) { ++rewarded; })};
    }
    void TearDown() override
    {
        QuestManager::OnQuestAdded.Unsubscribe(tokens[0]);
        QuestManager::OnQuestUpdated.Unsubscribe(tokens[1]);
        QuestManager::OnQuestRewardClaimed.Unsubscribe(tokens[2]);
        QuestTest::TearDown();
    }

    // The slots after the frame that created them and one whose wait is over.
    static DataStoreQuestSlot& FirstOfferedSlot()
    {
        Own(K::QuestUnlock);
        QuestManager::ManageQuestSlots();
        // The wait starts when the slot is created, which is why the slots are managed once before
        // the clock moves. 180 s is the full wait without a refresh upgrade.
        ds().elapsedGameTime += 180;
        QuestManager::ManageQuestSlots();
        return *ds().quests.front();
    }

    std::array<engine::EventToken, 3> tokens{};
    int added = 0;
    int updated = 0;
    int rewarded = 0;
};

// One slot comes with the unlock and two more with each QuestSlots level: 1 + 2 * 2 = 5, and 7 at
// level 3. Lowering the level keeps the existing slots and the quests in them.
TEST_F(QuestManagerTest, SlotsAppearOnceUnlockedAndTheListOnlyGrows)
{
    QuestManager::ManageQuestSlots();
    EXPECT_TRUE(ds().quests.empty());
    Own(K::QuestUnlock);
    ds().elapsedGameTime = 42;
    QuestManager::ManageQuestSlots();
    ASSERT_EQ(ds().quests.size(), 1u);
    EXPECT_EQ(ds().quests[0]->status, S::Filling);
    // A new slot starts waiting at the current game time, not at zero.
    EXPECT_EQ(ds().quests[0]->fillStartGameTime, 42.0);
    Own(K::QuestSlots, 2);
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(ds().quests.size(), 5u);
    Own(K::QuestSlots, 0);
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(ds().quests.size(), 5u);
    EXPECT_EQ(QuestManager::GetQuestSlots(3), 7);
}

TEST_F(QuestManagerTest, ASlotIsOfferedAQuestOnceItsWaitIsOver)
{
    EXPECT_EQ(QuestManager::GetQuestSlotFillTimeSec(0), 180.0f);
    // Level 10 leaves a tenth of the 180 s wait.
    EXPECT_NEAR(QuestManager::GetQuestSlotFillTimeSec(10), 18.0f, 1e-4);
    Own(K::QuestUnlock);
    QuestManager::ManageQuestSlots();
    DataStoreQuestSlot& slot = *ds().quests.front();
    ds().elapsedGameTime = 179.9;
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(slot.status, S::Filling);
    EXPECT_NEAR(slot.GetFillRemainingSec(), 0.1f, 1e-4);
    EXPECT_EQ(added, 0);
    // Reaching the exact end is enough; the wait need not be exceeded.
    ds().elapsedGameTime = 180;
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(slot.status, S::Filled);
    ASSERT_NE(slot.quest, nullptr);
    ASSERT_EQ(slot.quest->objectives.size(), 1u);
    EXPECT_EQ(slot.quest->objectives[0].progress, 0.0f);
    EXPECT_EQ(added, 1);
    QuestManager::ManageQuestSlots();
    // Managing a filled slot again must not replace its quest or announce it twice.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(QuestManager::GetNumPendingQuests(), 1);
}

// The remaining time is worked out from the start time and the current upgrade level, not from a
// stored end time. At 100 s the wait has 80 s left at level 0, but level 5 brings the whole wait
// below 100 s.
TEST_F(QuestManagerTest, ARefreshUpgradeShortensAWaitAlreadyRunning)
{
    Own(K::QuestUnlock);
    QuestManager::ManageQuestSlots();
    ds().elapsedGameTime = 100;
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(ds().quests.front()->status, S::Filling);
    OwnGlobal(K::QuestRefreshTime, 5);
    EXPECT_LT(ds().quests.front()->GetFillRemainingSec(), 0.0f);
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(ds().quests.front()->status, S::Filled);
}

// An amount is 45 to 90 s divided by the estimated time for one: at 0.3 s a flip, that gives 150
// to 300 flips. A royal flush takes 6250 s, so its share is far below one and is raised to 1.
TEST_F(QuestManagerTest, RolledQuestsAskForFortyFiveToNinetySecondsOfPlay)
{
    struct Bounds {
        float lo;
        float hi;
    };
    const std::map<Q, Bounds> want = {
        {Q::FlipHand, {150, 300}}, {Q::ScorePair, {90, 180}}, {Q::FlipCard, {1050, 2101}}, {Q::ScoreRoyalFlush, {1, 1}}};
    std::set<Q> offered;
    for (int i = 0; i < 3000; ++i) {
        const QuestDefinition definition = QuestManager::RollQuestDefinition();
        ASSERT_EQ(definition.objectives.size(), 1u);
        const QuestObjectiveDefinition& objective = definition.objectives[0];
        offered.insert(objective.questObjectiveType);
        EXPECT_EQ(objective.amountRequired, std::floor(objective.amountRequired));
        EXPECT_GE(objective.amountRequired, 1.0f);
        // Types without listed bounds are checked only for a whole amount of at least 1.
        if (const auto it = want.find(objective.questObjectiveType); it != want.end()) {
            EXPECT_GE(objective.amountRequired, it->second.lo);
            EXPECT_LE(objective.amountRequired, it->second.hi);
        }
    }
    // Without expedition unlocks only the flips, the props and the hand types are offered.
    std::set<Q> always;
    for (int n = 1; n <= 21; ++n) always.insert(static_cast<Q>(n));
    always.insert(Q::FlipCard);
    // Equality works both ways: no locked type may turn up, and each open type must be rolled at
    // least once in the 3000 tries.
    EXPECT_EQ(offered, always);

    OwnGlobal(K::QuestRequirementReduction, 10);
    for (int i = 0; i < 2000; ++i) {
        const QuestObjectiveDefinition objective = QuestManager::RollQuestDefinition().objectives[0];
        if (objective.questObjectiveType != Q::FlipHand) continue;
        // 0.3 s per flip at a tenth of the difficulty: 15 to 30 flips.
        EXPECT_GE(objective.amountRequired, 14.0f);
        EXPECT_LE(objective.amountRequired, 31.0f);
    }
}

// The upgrades are added one by one, so each check shows what the previous ones did not open.
// Mythic merges need two unlocks, the merge expedition from the global upgrades and the rarity
// from the ascension upgrades.
TEST_F(QuestManagerTest, ExpeditionObjectivesAreOfferedOnlyOnceTheirKindIsUnlocked)
{
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::DiscoverCard));
    OwnGlobal(K::DiscoverExpeditionUnlock);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::DiscoverCard));
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::RemoveCardFromDeck));
    OwnGlobal(K::MergeExpeditionUnlock);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::MergeCards));
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::MergeMythicCards));
    Own(K::UnlockRarityMythic);
    EXPECT_TRUE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::MergeMythicCards));
    EXPECT_FALSE(QuestObjectiveDefinition::IsObjectiveCompletable(Q::None));
}

TEST_F(QuestManagerTest, RewardsLieBetweenTheBoundsOfTheirLevels)
{
    struct Case {
        int lower;
        int upper;
        double lifetimeChips;
        double lo;
        double hi;
    };
    // The lower bound is 0 at level 0 and 2e6 at level 2; the upper bound is 3e6 at level 0 and
    // 12e6 at level 3. Ten lifetime chips multiply the upper bound by about 2, to roughly 6e6.
    const Case cases[] = {
        {0, 0, 0, 0, 3e6},
        {2, 3, 0, 2e6, 12e6},
        {0, 0, 10, 0, 3e6 * (1 + 10 * static_cast<double>(0.1f))},
    };
    for (const Case& c : cases) {
        // Clears the levels and chips of the previous case and restarts the random sequence.
        ResetStore();
        OwnGlobal(K::QuestRewardImprovementLowerBound, c.lower);
        OwnGlobal(K::QuestRewardImprovementUpperBound, c.upper);
        ds().totalCurrencyEarnings[CurrencyType::PokerChips] = BigDecimal(c.lifetimeChips);
        // The level is passed in, but the chip bonus is read from the store, so the earnings must
        // be set first.
        EXPECT_NEAR(static_cast<double>(QuestManager::GetMaximumQuestReward(c.upper).value), c.hi, 1e-6);
        EXPECT_NEAR(static_cast<double>(QuestManager::GetMinimumQuestReward(c.lower).value), c.lo, 1e-6);
        for (int i = 0; i < 200; ++i) {
            const CurrencyAndValue reward = QuestManager::GetQuestReward();
            ASSERT_EQ(reward.currencyType, CurrencyType::Coins);
            EXPECT_GE(static_cast<double>(reward.value), c.lo);
            EXPECT_LE(static_cast<double>(reward.value), c.hi);
        }
    }
}

TEST_F(QuestManagerTest, APokerChipRewardIsRare)
{
    Own(K::QuestPokerChipRareReward);
    int chips = 0;
    for (int i = 0; i < 10000; ++i) {
        const CurrencyAndValue reward = QuestManager::GetQuestReward();
        if (reward.currencyType != CurrencyType::PokerChips) continue;
        ++chips;
        EXPECT_EQ(reward.value, BigDecimal(1));
    }
    // With a 3% chance, 10000 rolls have a standard deviation of about 0.0017, so the tolerance is
    // roughly 3.5 of them. The fixed seed makes the result repeatable.
    EXPECT_NEAR(chips / 10000.0, 0.03, 0.006);
}

TEST_F(QuestManagerTest, ProgressReachesOnlyAcceptedQuestsAndStopsAtTheRequirement)
{
    auto accepted = AcceptedSlot(Q::ScorePair, 300);
    auto offered = AcceptedSlot(Q::ScorePair, 300);
    // Same objective as the first slot but not yet accepted, so only the status can keep progress
    // away from it.
    offered->status = S::Filled;
    auto other = AcceptedSlot(Q::FlipHand, 300);
    ds().quests = {accepted, offered, other};

    QuestManager::AddObjectiveProgress(Q::ScorePair, 295);
    EXPECT_EQ(accepted->quest->objectives[0].progress, 295.0f);
    EXPECT_EQ(offered->quest->objectives[0].progress, 0.0f);
    EXPECT_EQ(other->quest->objectives[0].progress, 0.0f);
    EXPECT_EQ(updated, 1);

    QuestManager::AddObjectiveProgress(Q::ScorePair, 10);
    // 295 + 10 is cut to the required 300.
    EXPECT_EQ(accepted->quest->objectives[0].progress, 300.0f);
    EXPECT_EQ(updated, 2);
    QuestManager::AddObjectiveProgress(Q::ScorePair, 10);
    // A completed objective takes no more progress and raises no further event.
    EXPECT_EQ(updated, 2);

    // None, zero, negative and NaN amounts are ignored. NaN compares false with everything, so a
    // plain "amount <= 0" test would let it through.
    for (const auto& [type, amount] : std::vector<std::pair<Q, float>>{
             {Q::None, 5}, {Q::FlipHand, 0}, {Q::FlipHand, -3}, {Q::FlipHand, std::numeric_limits<float>::quiet_NaN()}})
        QuestManager::AddObjectiveProgress(type, amount);
    EXPECT_EQ(other->quest->objectives[0].progress, 0.0f);
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(QuestManager::GetNumQuestsReadyForHandIn(), 1);
}

// Claiming a quest here means accepting it, which is separate from claiming its reward. The second
// attempt fails because the slot is no longer Filled.
TEST_F(QuestManagerTest, AcceptingTakesOnlyAnOfferedQuest)
{
    DataStoreQuestSlot& slot = FirstOfferedSlot();
    EXPECT_TRUE(QuestManager::CanClaimQuest(slot));
    EXPECT_TRUE(QuestManager::MaybeClaimQuest(slot));
    EXPECT_EQ(slot.status, S::Claimed);
    EXPECT_EQ(updated, 1);
    EXPECT_FALSE(QuestManager::MaybeClaimQuest(slot));
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(QuestManager::GetNumPendingQuests(), 0);
}

TEST_F(QuestManagerTest, DecliningWaitsAgainAndHalfAsLongWithTheDeclineUpgrade)
{
    for (int declineLevel : {0, 1}) {
        ResetStore();
        OwnGlobal(K::QuestDeclineCost, declineLevel);
        DataStoreQuestSlot& slot = FirstOfferedSlot();
        const std::shared_ptr<Quest> quest = slot.quest;
        EXPECT_TRUE(QuestManager::CancelAndRefreshQuest(slot));
        EXPECT_EQ(slot.status, S::Filling);
        // The declined quest stays on the slot while it waits. The status, not a null quest, is
        // what makes it unavailable.
        EXPECT_EQ(slot.quest, quest);
        // The new wait starts at the moment of declining, so the full 180 s or the halved 90 s
        // remains.
        EXPECT_EQ(slot.GetFillRemainingSec(), declineLevel ? 90.0f : 180.0f);
        EXPECT_FALSE(QuestManager::MaybeClaimQuest(slot));
    }
}

TEST_F(QuestManagerTest, HandingInPaysOnceAndTheSlotWaitsAgain)
{
    struct Case {
        CurrencyAndValue reward;
    };
    const Case cases[] = {{{CurrencyType::Coins, 2500}}, {{CurrencyType::PokerChips, 1}}};
    for (const Case& c : cases) {
        ResetStore();
        // The counter belongs to the fixture, and ResetStore does not touch it.
        rewarded = 0;
        auto slot = AcceptedSlot(Q::FlipHand, 2, c.reward);
        ds().quests = {slot};
        ds().elapsedGameTime = 77;
        // Refused because none of the two required flips has been made.
        EXPECT_FALSE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
        QuestManager::AddObjectiveProgress(Q::FlipHand, 2);
        ASSERT_TRUE(QuestManager::CanClaimReward(*slot));

        EXPECT_TRUE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
        // Without an effects manager in the scene the coins are credited at once.
        EXPECT_EQ(Balance(c.reward.currencyType), c.reward.value);
        EXPECT_EQ(slot->status, S::Filling);
        EXPECT_EQ(slot->fillStartGameTime, 77.0);
        ASSERT_NE(slot->quest, nullptr);
        // The paid quest remains on the slot and is marked, so a new wait does not mean that the
        // quest is null.
        EXPECT_TRUE(slot->quest->isRewardClaimed);
        EXPECT_EQ(rewarded, 1);

        EXPECT_FALSE(QuestManager::MaybeClaimReward(*slot, VFX_POS));
        EXPECT_EQ(Balance(c.reward.currencyType), c.reward.value);
        EXPECT_EQ(QuestManager::GetNumQuestsReadyForHandIn(), 0);
    }
}

// Puts three slots into different states before saving: accepted with progress, offered, and
// declined. The declined one restarts at 200 s and ends at 380 s, so 80 s remain at 300 s.
TEST_F(QuestManagerTest, WaitsAndProgressSurviveASaveAndARestart)
{
    Own(K::QuestUnlock);
    Own(K::QuestSlots, 1);
    QuestManager::ManageQuestSlots();
    ds().elapsedGameTime = 180;
    QuestManager::ManageQuestSlots();
    ASSERT_EQ(ds().quests.size(), 3u);
    QuestManager::MaybeClaimQuest(*ds().quests[0]);
    const Q type = ds().quests[0]->quest->objectives[0].definition.questObjectiveType;
    // A rolled requirement is at least 1, so this single step is not cut off.
    QuestManager::AddObjectiveProgress(type, 1);
    ds().elapsedGameTime = 200;
    QuestManager::CancelAndRefreshQuest(*ds().quests[2]);
    ds().elapsedGameTime = 300;
    const float remaining = ds().quests[2]->GetFillRemainingSec();
    ASSERT_EQ(remaining, 80.0f);

    SaveReadResult read = SaveSerializer::Deserialize(SaveSerializer::Serialize(ds()));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    // Replaces the store's contents, so slots have to be looked up again from here on.
    GlobalDataStore::ds = std::move(*read.store);

    ASSERT_EQ(ds().quests.size(), 3u);
    EXPECT_EQ(ds().quests[2]->status, S::Filling);
    EXPECT_EQ(ds().quests[2]->GetFillRemainingSec(), remaining);
    EXPECT_EQ(ds().quests[0]->status, S::Claimed);
    EXPECT_EQ(ds().quests[0]->quest->objectives[0].progress, 1.0f);
    EXPECT_EQ(ds().quests[1]->status, S::Filled);
    ds().elapsedGameTime += 80;
    QuestManager::ManageQuestSlots();
    EXPECT_EQ(ds().quests[2]->status, S::Filled);
}

}  // namespace
