/*
 * Moves each stored slot round a cycle: Filling while it waits, Filled once a rolled quest is on
 * offer, Claimed when that is accepted, and Filling again when the reward is paid or the quest is
 * declined. ManageQuestSlots drives the first step from game time and so has to run regularly; the
 * other steps happen when a caller passes in the slot. AddObjectiveProgress feeds the achievements
 * first and then the accepted quests. The slots live in the global data store, and events go out
 * after the slot has changed, so listeners see its new state.
 */
#include "Source/quests/QuestManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/core/Random.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/AchievementManager.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestObjectiveDefinition.h"
#include "Source/quests/QuestRewardPayout.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

DataStore& Ds() { return GlobalDataStore::ds; }
int GlobalLevel(UpgradeKey key) { return Ds().globalUpgrades.GetUpgradeLevel(key); }
int AscensionLevel(UpgradeKey key) { return Ds().ascensionUpgrades.GetUpgradeLevel(key); }

// Claimed means accepted here, not paid; payment is tracked by isRewardClaimed on the quest.
bool IsActive(const DataStoreQuestSlot& slot)
{
    return slot.status == QuestSlotStatus::Claimed && slot.quest && !slot.quest->isRewardClaimed;
}

// The quests of accepted slots whose reward is still to be paid.
std::vector<std::shared_ptr<Quest>> GetActiveQuests()
{
    std::vector<std::shared_ptr<Quest>> quests;
    for (const auto& slot : Ds().quests)
        if (slot && IsActive(*slot)) quests.push_back(slot->quest);
    return quests;
}

// Draws only among objectives the player can work on now. The list is never empty, which the index
// relies on: types without an upgrade condition, such as FlipHand, are always in it.
QuestObjectiveType RollQuestObjectiveType()
{
    std::vector<QuestObjectiveType> types;
    for (std::int32_t number = 1; number <= QUEST_OBJECTIVE_TYPE_MAX; ++number) {
        const auto type = static_cast<QuestObjectiveType>(number);
        if (QuestObjectiveDefinition::IsObjectiveCompletable(type)) types.push_back(type);
    }
    return types[static_cast<std::size_t>(engine::Random::Range(static_cast<int>(types.size())))];
}

// 45 to 90 seconds of estimated play, and at least 1.
float RollObjectiveAmountRequired(QuestObjectiveType type)
{
    // Dividing by the multiplier makes a unit count as slower, so upgrades lower the amount: at
    // level 5 the multiplier is 0.55 and both bounds fall to about 55 percent. At level 0,
    // ScorePair with 0.5 seconds gives 90 to 180.
    const float t = QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(type) /
                    QuestManager::GetQuestObjectiveDifficultyMultiplier();
    // Bounded before the cast, whatever levels a damaged save holds.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f)); };
    // Slow objectives end at 1: with 240000 seconds per unit the floor is 0 and is raised to 1,
    // while the upper bound rounds up to 1.
    const int lo = std::max(1, whole(std::floor(45.0f / t)));
    const int hi = whole(std::ceil(90.0f / t));
    // Range leaves out its upper bound, hence the + 1; the inner max keeps the range from being
    // empty.
    return static_cast<float>(engine::Random::Range(lo, std::max(lo, hi) + 1));
}

}  // namespace

int QuestManager::GetQuestSlots(int lvl) { return 2 * lvl + 1; }

int QuestManager::GetQuestSlots()
{
    if (!Ds().ascensionUpgrades.HasUpgrade(UpgradeKey::QuestUnlock)) return 0;
    return GetQuestSlots(AscensionLevel(UpgradeKey::QuestSlots));
}

// Level 5 gives (1 − 0.45) × 180 = 99 seconds instead of 180.
float QuestManager::GetQuestSlotFillTimeSec(int upgradeLevel)
{
    return (static_cast<float>(upgradeLevel) * -0.09f + 1.0f) * 180.0f;
}

float QuestManager::GetQuestSlotFillTimeSec() { return GetQuestSlotFillTimeSec(GlobalLevel(UpgradeKey::QuestRefreshTime)); }

float QuestManager::GetQuestObjectiveDifficultyMultiplier(int upgradeLevel)
{
    return 1.0f - 0.09f * static_cast<float>(upgradeLevel);
}

float QuestManager::GetQuestObjectiveDifficultyMultiplier()
{
    return GetQuestObjectiveDifficultyMultiplier(GlobalLevel(UpgradeKey::QuestRequirementReduction));
}

void QuestManager::ManageQuestSlots()
{
    DataStore& ds = Ds();
    // The list only grows: surplus slots stay and keep working.
    for (int n = GetQuestSlots() - static_cast<int>(ds.quests.size()); n > 0; --n) {
        auto slot = std::make_shared<DataStoreQuestSlot>();
        // The wait starts now; left at 0, a slot added late in a run would be filled at once.
        slot->fillStartGameTime = ds.elapsedGameTime;
        ds.quests.push_back(std::move(slot));
    }
    for (std::size_t i = 0; i < ds.quests.size(); ++i) {
        // The index and the held pointer keep the loop valid if a listener of OnQuestAdded adds
        // slots or drops this one.
        const std::shared_ptr<DataStoreQuestSlot> slot = ds.quests[i];
        if (!slot || slot->status != QuestSlotStatus::Filling) continue;
        // The fill time is read on every pass, so a new refresh level also shortens waits already
        // under way.
        if (ds.elapsedGameTime < slot->fillStartGameTime + static_cast<double>(GetQuestSlotFillTimeSec())) continue;
        slot->status = QuestSlotStatus::Filled;
        slot->quest = std::make_shared<Quest>(RollQuestDefinition());
        OnQuestAdded.Invoke(*slot);
    }
}

QuestDefinition QuestManager::RollQuestDefinition()
{
    QuestObjectiveDefinition objective;
    objective.questObjectiveType = RollQuestObjectiveType();
    objective.amountRequired = RollObjectiveAmountRequired(objective.questObjectiveType);
    QuestDefinition definition;
    definition.objectives.push_back(objective);
    definition.reward = GetQuestReward();
    return definition;
}

// The level is a plain factor: level 0 gives a minimum of 0, level 2 gives 2 million coins before
// the ascension multiplier.
CurrencyAndValue QuestManager::GetMinimumQuestReward(int upgradeLevel)
{
    return {CurrencyType::Coins, BigDecimal(1000000) * AscensionManager::GetCurrentAscensionCoinMultiplier() * BigDecimal(upgradeLevel)};
}

// Uses level + 1, so level 0 already gives 3 million and level 2 gives 9 million. The level is
// widened first, so the + 1 cannot overflow an int.
CurrencyAndValue QuestManager::GetMaximumQuestReward(int upgradeLevel)
{
    return {CurrencyType::Coins,
            BigDecimal(3000000) * AscensionManager::GetCurrentAscensionCoinMultiplier() * BigDecimal(static_cast<std::int64_t>(upgradeLevel) + 1)};
}

CurrencyAndValue QuestManager::GetQuestReward()
{
    // The upgrade is tested first, so without it no random number is drawn here.
    if (Ds().ascensionUpgrades.HasUpgrade(UpgradeKey::QuestPokerChipRareReward) && engine::Random::Value() < 0.03f)
        return {CurrencyType::PokerChips, BigDecimal(1)};
    const BigDecimal min = GetMinimumQuestReward(GlobalLevel(UpgradeKey::QuestRewardImprovementLowerBound)).value;
    const BigDecimal max = GetMaximumQuestReward(GlobalLevel(UpgradeKey::QuestRewardImprovementUpperBound)).value;
    const float r = engine::Random::Value();
    // With both bounds at level 0, r = 0.5 gives 1.5 million before the ascension multiplier.
    return {CurrencyType::Coins, min + (max - min) * BigDecimal(static_cast<double>(r))};
}

void QuestManager::AddObjectiveProgress(QuestObjectiveType type, float amount)
{
    // Written as "not above 0" so that a NaN amount is ignored too.
    if (type == QuestObjectiveType::None || !(amount > 0)) return;
    // Comes before the quest loop and does not depend on it, so achievements also count progress
    // that no accepted quest asks for.
    AchievementManager::MarkProgress(type, amount);
    DataStore& ds = Ds();
    for (std::size_t i = 0; i < ds.quests.size(); ++i) {
        const std::shared_ptr<DataStoreQuestSlot> slot = ds.quests[i];
        if (!slot || !IsActive(*slot)) continue;
        bool changed = false;
        for (QuestObjective& objective : slot->quest->objectives) {
            // Every matching quest gets the full amount, not a share. Completed objectives are
            // skipped and so cause no further event.
            if (objective.definition.questObjectiveType != type || objective.IsComplete()) continue;
            objective.AddProgress(amount);
            changed = true;
        }
        if (changed) OnQuestUpdated.Invoke(*slot);
    }
}

bool QuestManager::CanClaimQuest(const DataStoreQuestSlot& slot) { return slot.status == QuestSlotStatus::Filled; }

bool QuestManager::MaybeClaimQuest(DataStoreQuestSlot& slot)
{
    if (!CanClaimQuest(slot)) return false;
    slot.status = QuestSlotStatus::Claimed;
    OnQuestUpdated.Invoke(slot);
    return true;
}

bool QuestManager::CancelAndRefreshQuest(DataStoreQuestSlot& slot)
{
    // The old quest stays in the slot until the next offer replaces it; the Filling status keeps
    // it from gaining progress or being paid.
    slot.status = QuestSlotStatus::Filling;
    slot.fillStartGameTime = Ds().elapsedGameTime;
    if (GlobalLevel(UpgradeKey::QuestDeclineCost) >= 1)
        slot.fillStartGameTime += static_cast<double>(GetQuestSlotFillTimeSec() * -0.5f);
    OnQuestUpdated.Invoke(slot);
    return true;
}

bool QuestManager::CanClaimReward(const DataStoreQuestSlot& slot) { return IsActive(slot) && slot.quest->IsComplete(); }

bool QuestManager::MaybeClaimReward(DataStoreQuestSlot& slot, const glm::vec3& vfxPos)
{
    if (!CanClaimReward(slot)) return false;
    // An achievement slot is paid by its ladder or not at all: paying it as a quest would hand out
    // a tier's reward a second time for a slot that was already claimed.
    if (slot.questType == QuestType::Achievement) return AchievementManager::MaybeClaimReward(slot, vfxPos);

    // Held, since a handler of the payout could drop the slot from the store.
    const std::shared_ptr<Quest> quest = slot.quest;
    QuestRewardPayout::Pay(quest->definition.reward, vfxPos);
    // The flag and the Filling status each end IsActive for this quest, so a repeated call finds
    // nothing to pay.
    quest->isRewardClaimed = true;
    slot.status = QuestSlotStatus::Filling;
    slot.fillStartGameTime = Ds().elapsedGameTime;
    OnQuestRewardClaimed.Invoke(slot);
    return true;
}

// Looks at stored slots only, so achievement tiers that are ready to claim are not counted.
int QuestManager::GetNumQuestsReadyForHandIn()
{
    const auto quests = GetActiveQuests();
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const auto& quest) { return quest->IsComplete(); }));
}

int QuestManager::GetNumPendingQuests()
{
    const auto& quests = Ds().quests;
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const auto& slot) {
        return slot && slot->quest && slot->status == QuestSlotStatus::Filled;
    }));
}
