/*
 * Turns a lifetime total and a count of claimed tiers per objective type into a ladder of coin
 * rewards. MarkProgress adds to the total, GetCurrentAchievement shows the next tier as a freshly
 * built quest slot, and MaybeClaimReward pays it and raises the count. Tier numbers and
 * requirements are not stored but worked out on each query from the claimed count, the objective's
 * seconds per unit and the ascension upgrades, so buying an upgrade can change them at once.
 * AchievementsUpdated goes out after the stored data has changed.
 */
#include "Source/quests/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Source/data/GlobalDataStore.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestObjectiveDefinition.h"
#include "Source/quests/QuestRewardPayout.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

bool IsKnown(QuestObjectiveType type)
{
    const auto number = static_cast<std::int32_t>(type);
    return number >= 1 && number <= QUEST_OBJECTIVE_TYPE_MAX;
}

bool AreAchievementsUnlocked() { return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockAchievements); }

int AscensionLevel(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(key); }

// Adds an entry for a type that has none, whereas GetEntry only looks, so reading progress does
// not grow the stored map.
DataStoreAchievementProgress& EnsureEntry(QuestObjectiveType type)
{
    return GlobalDataStore::ds.achievementsByObjective[type];
}

const DataStoreAchievementProgress* GetEntry(QuestObjectiveType type)
{
    const auto& map = GlobalDataStore::ds.achievementsByObjective;
    const auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

double GetProgress(QuestObjectiveType type)
{
    const DataStoreAchievementProgress* entry = GetEntry(type);
    return entry ? entry->totalProgress : 0.0;
}

int ClaimedTiers(QuestObjectiveType type)
{
    const DataStoreAchievementProgress* entry = GetEntry(type);
    return entry ? entry->claimedTiers : 0;
}

// The floor of 0.0001 keeps GetAmountRequiredForTier from dividing by zero.
float SecondsPerUnit(QuestObjectiveType type)
{
    return std::max(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(type), 0.0001f);
}

int GetAvailableTierCount(QuestObjectiveType type)
{
    return std::max(0, AchievementManager::NUM_TIERS - AchievementManager::GetStartTier(type) + 1);
}

// Uses >= because the start tier rises as the requirement multiplier falls: with 97 of 98 tiers
// claimed, a start that moves from 3 to 5 leaves only 96, and the type counts as finished.
bool IsCompletedAllTiers(QuestObjectiveType type) { return ClaimedTiers(type) >= GetAvailableTierCount(type); }

std::shared_ptr<DataStoreQuestSlot> BuildAchievementQuest(QuestObjectiveType type, int tier)
{
    QuestObjectiveDefinition objective;
    objective.questObjectiveType = type;
    objective.amountRequired = AchievementManager::GetAmountRequiredForTier(type, tier);
    QuestDefinition definition;
    definition.objectives.push_back(objective);
    definition.reward = CurrencyAndValue{CurrencyType::Coins, AchievementManager::GetRewardForTier(tier)};

    auto quest = std::make_shared<Quest>(definition);
    // Set directly and not through AddProgress, so the total shown may exceed the requirement.
    quest->objectives.front().progress = static_cast<float>(GetProgress(type));
    auto slot = std::make_shared<DataStoreQuestSlot>();
    // Claimed is the state of an accepted quest, which QuestManager::CanClaimReward asks for
    // before it passes the slot on to MaybeClaimReward here.
    slot->status = QuestSlotStatus::Claimed;
    slot->quest = std::move(quest);
    slot->questType = QuestType::Achievement;
    return slot;
}

}  // namespace

const BigDecimal AchievementManager::BASE_REWARD = BigDecimal(500000);

float AchievementManager::GetRequirementMultiplier(int upgradeLevel)
{
    return 1.0f - REQUIREMENT_REDUCTION_PER_LEVEL * static_cast<float>(upgradeLevel);
}

float AchievementManager::GetRequirementMultiplier()
{
    return GetRequirementMultiplier(AscensionLevel(UpgradeKey::AchievementRequirementReduction));
}

// A fraction from 0 to 1, not a number of percent: level 2 gives 0.45.
float AchievementManager::GetRequirementReductionPercent(int upgradeLevel)
{
    return std::clamp(REQUIREMENT_REDUCTION_PER_LEVEL * static_cast<float>(upgradeLevel), 0.0f, 1.0f);
}

float AchievementManager::GetRequirementReductionPercent()
{
    return GetRequirementReductionPercent(AscensionLevel(UpgradeKey::AchievementRequirementReduction));
}

// Level 2 gives 500000 × (2 × 0.625 + 1) = 1125000 before the ascension multiplier.
BigDecimal AchievementManager::GetBaseReward(int upgradeLevel)
{
    const float factor = static_cast<float>(upgradeLevel) * BASE_REWARD_BONUS_PER_LEVEL + 1.0f;
    return BASE_REWARD * BigDecimal(static_cast<double>(factor)) * AscensionManager::GetCurrentAscensionCoinMultiplier();
}

BigDecimal AchievementManager::GetBaseReward() { return GetBaseReward(AscensionLevel(UpgradeKey::AchievementBasePayout)); }

// The exponent is the tier itself, so tier 1 already pays 1.5 times the base, and a ladder that
// starts at tier 3 pays 3.375 times the base on its first claim.
BigDecimal AchievementManager::GetRewardForTier(int tier)
{
    return GetBaseReward() * BigDecimal::Pow(static_cast<double>(REWARD_MULTIPLIER), tier);
}

// 60 × 1.5^(tier − 1), grown by repeated multiplication in single precision; the table is made once,
// as the tier queries walk it every frame.
float AchievementManager::GetTargetTimeForTier(int tier)
{
    static const std::array<float, NUM_TIERS + 1> times = [] {
        std::array<float, NUM_TIERS + 1> table{};
        float target = BASE_TIER_TIME_SEC;
        for (int t = 1; t <= NUM_TIERS; ++t) {
            table[t] = target;
            target *= TIER_TIME_MULTIPLIER;
        }
        return table;
    }();
    // Entry 0 is never read, as tiers below 1 are raised to 1; tiers past 100 go on multiplying
    // from the last entry.
    if (tier <= NUM_TIERS) return times[static_cast<std::size_t>(std::max(tier, 1))];
    float target = times[NUM_TIERS];
    for (int t = NUM_TIERS; t < tier; ++t) target *= TIER_TIME_MULTIPLIER;
    return target;
}

void AchievementManager::RaiseAchievementsUpdated(QuestObjectiveType type) { AchievementsUpdated.Invoke(type); }

// Passes over tiers too short for a single unit. With the multiplier at 1, an objective of 117
// seconds skips 60 and 90 and starts at tier 3 with 135; at 0.55 the times shrink and the same
// objective starts at tier 5.
int AchievementManager::GetStartTier(QuestObjectiveType type)
{
    const float k = GetRequirementMultiplier();
    const float seconds = SecondsPerUnit(type);
    for (int tier = 1; tier <= NUM_TIERS; ++tier)
        if (k * GetTargetTimeForTier(tier) >= seconds) return tier;
    return NUM_TIERS;
}

// claimedTiers is a count and not a tier number: start tier 3 with two claims gives tier 5. When
// all tiers are claimed the result is still 100, so callers test IsCompletedAllTiers first.
int AchievementManager::GetCurrentTier(QuestObjectiveType type)
{
    const int start = GetStartTier(type);
    // Widened: a damaged save may hold any number of claimed tiers.
    const long long tier = static_cast<long long>(start) + ClaimedTiers(type);
    return static_cast<int>(std::clamp<long long>(tier, start, NUM_TIERS));
}

// Adds up the times from the start tier on, because a claim does not reset the lifetime total. At
// 117 seconds per unit and multiplier 1, tier 3 needs ceil(135 / 117) = 2 and tier 4 needs
// ceil(337.5 / 117) = 3.
float AchievementManager::GetAmountRequiredForTier(QuestObjectiveType type, int tier)
{
    const float k = GetRequirementMultiplier();
    const int start = GetStartTier(type);
    float seconds = 0;
    for (int t = start; t <= tier; ++t) seconds += k * GetTargetTimeForTier(t);
    const float amount = std::ceil(seconds / SecondsPerUnit(type));
    return amount < 1.0f ? 1.0f : amount;
}

void AchievementManager::MarkProgress(QuestObjectiveType type, float amount)
{
    // The negated comparison turns NaN away too. Progress made while achievements are locked is
    // dropped, not kept for later.
    if (!IsKnown(type) || !(amount > 0) || !AreAchievementsUnlocked()) return;
    DataStoreAchievementProgress& entry = EnsureEntry(type);
    if (IsCompletedAllTiers(type)) return;
    // A double keeps counting single units far beyond the 2^24 where a float total would stall.
    entry.totalProgress += static_cast<double>(amount);
    RaiseAchievementsUpdated(type);
}

std::shared_ptr<DataStoreQuestSlot> AchievementManager::GetCurrentAchievement(QuestObjectiveType type)
{
    if (!AreAchievementsUnlocked() || !IsKnown(type)) return nullptr;
    EnsureEntry(type);
    if (IsCompletedAllTiers(type)) return nullptr;
    return BuildAchievementQuest(type, GetCurrentTier(type));
}

std::vector<std::shared_ptr<DataStoreQuestSlot>> AchievementManager::GetCurrentAchievements()
{
    std::vector<std::shared_ptr<DataStoreQuestSlot>> slots;
    if (!AreAchievementsUnlocked()) return slots;
    for (std::int32_t number = 1; number <= QUEST_OBJECTIVE_TYPE_MAX; ++number)
        if (auto slot = GetCurrentAchievement(static_cast<QuestObjectiveType>(number))) slots.push_back(std::move(slot));
    return slots;
}

bool AchievementManager::CanClaim(QuestObjectiveType questObjectiveType)
{
    if (!AreAchievementsUnlocked() || !IsKnown(questObjectiveType) || IsCompletedAllTiers(questObjectiveType))
        return false;
    const int tier = GetCurrentTier(questObjectiveType);
    return GetProgress(questObjectiveType) >= static_cast<double>(GetAmountRequiredForTier(questObjectiveType, tier));
}

// The slot only names the objective type; tier, requirement and reward are worked out afresh from
// the stored data. A slot kept from before a claim is therefore tested against the next tier and
// not paid for its old one.
bool AchievementManager::MaybeClaimReward(const DataStoreQuestSlot& questSlot, const glm::vec3& vfxPos)
{
    if (questSlot.questType != QuestType::Achievement || !AreAchievementsUnlocked()) return false;
    if (!questSlot.quest || questSlot.quest->objectives.empty()) return false;
    const QuestObjectiveType type = questSlot.quest->objectives.front().definition.questObjectiveType;
    if (!IsKnown(type)) return false;
    DataStoreAchievementProgress& entry = EnsureEntry(type);
    if (IsCompletedAllTiers(type)) return false;
    const int tier = GetCurrentTier(type);
    if (entry.totalProgress < static_cast<double>(GetAmountRequiredForTier(type, tier))) return false;

    QuestRewardPayout::Pay(CurrencyAndValue{CurrencyType::Coins, GetRewardForTier(tier)}, vfxPos);
    // Counted before the event, so a listener that asks for the current achievement gets the next
    // tier.
    ++entry.claimedTiers;
    RaiseAchievementsUpdated(type);
    return true;
}
