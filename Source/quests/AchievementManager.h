#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Event.h"
#include "Source/data/DataStoreAchievementProgress.h"
#include "Source/lib/BigDecimal.h"
#include "Source/quests/DataStoreQuestSlot.h"
#include "Source/quests/QuestObjectiveType.h"

// The endless achievement ladders, one per objective type: lifetime progress unlocks tier after
// tier up to tier 100, each paying a growing coin reward. The current tier of a type is shown as a
// quest slot built on demand and never stored.
class AchievementManager {
public:
    static constexpr int NUM_TIERS = 100;
    static constexpr float BASE_TIER_TIME_SEC = 60;
    static constexpr float TIER_TIME_MULTIPLIER = 1.5f;
    static constexpr float REWARD_MULTIPLIER = 1.5f;
    static constexpr float REQUIREMENT_REDUCTION_PER_LEVEL = 0.225f;
    static constexpr float BASE_REWARD_BONUS_PER_LEVEL = 0.625f;
    static const BigDecimal BASE_REWARD;

    // A type's progress grew or one of its tiers was claimed.
    static inline engine::Event<QuestObjectiveType> AchievementsUpdated;

    // Called only by the quest service's progress entry.
    static void MarkProgress(QuestObjectiveType type, float amount);

    // One slot per type, in type order, for its current tier; types with every tier claimed are
    // left out; empty while achievements are locked. New slots on every call.
    static std::vector<std::shared_ptr<DataStoreQuestSlot>> GetCurrentAchievements();
    // Null while locked, for a type outside the table, and once every tier of the type is claimed.
    static std::shared_ptr<DataStoreQuestSlot> GetCurrentAchievement(QuestObjectiveType type);
    static bool CanClaim(QuestObjectiveType questObjectiveType);
    // Pays the type's current tier when its lifetime total covers it; false, changing nothing,
    // otherwise and for slots that are not achievement slots.
    static bool MaybeClaimReward(const DataStoreQuestSlot& questSlot, const glm::vec3& vfxPos);

    static BigDecimal GetBaseReward();
    static BigDecimal GetBaseReward(int upgradeLevel);
    static float GetRequirementMultiplier();
    static float GetRequirementMultiplier(int upgradeLevel);
    static float GetRequirementReductionPercent();
    static float GetRequirementReductionPercent(int upgradeLevel);

    // The lifetime total a tier needs, counted from the type's first tier; at least 1.
    static float GetAmountRequiredForTier(QuestObjectiveType type, int tier);
    // The first tier whose time covers one unit of the objective.
    static int GetStartTier(QuestObjectiveType type);
    static int GetCurrentTier(QuestObjectiveType type);
    static BigDecimal GetRewardForTier(int tier);

private:
    // The seconds of play the tier stands for before the requirement multiplier.
    static float GetTargetTimeForTier(int tier);
    static void RaiseAchievementsUpdated(QuestObjectiveType type);
};
