#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Event.h"
#include "Source/CurrencyAndValue.h"
#include "Source/quests/DataStoreQuestSlot.h"
#include "Source/quests/QuestDefinition.h"
#include "Source/quests/QuestObjectiveType.h"

// The quest slots of the run: fills them with rolled quests over game time, gathers the progress
// the game reports, and pays the rewards of quests handed in. Progress also feeds the achievements.
class QuestManager {
public:
    // A waiting slot was offered a new quest.
    static inline engine::Event<DataStoreQuestSlot&> OnQuestAdded;
    // Progress was added to the slot's quest, the quest was accepted, or the slot was declined.
    static inline engine::Event<DataStoreQuestSlot&> OnQuestUpdated;
    // The slot's reward was paid and the slot waits for its next offer.
    static inline engine::Event<DataStoreQuestSlot&> OnQuestRewardClaimed;

    // Once a frame: adds missing slots and offers a quest to every slot whose wait is over.
    static void ManageQuestSlots();

    // 2 × level + 1 slots once quests are unlocked, else none.
    static int GetQuestSlots();
    static int GetQuestSlots(int lvl);
    // The wait before a slot is offered a quest, from the current QuestRefreshTime level.
    static float GetQuestSlotFillTimeSec();
    static float GetQuestSlotFillTimeSec(int upgradeLevel);
    static float GetQuestObjectiveDifficultyMultiplier();
    static float GetQuestObjectiveDifficultyMultiplier(int upgradeLevel);

    // One objective asking for 45 to 90 seconds of estimated play, with a rolled reward.
    static QuestDefinition RollQuestDefinition();
    static CurrencyAndValue GetQuestReward();
    static CurrencyAndValue GetMinimumQuestReward(int upgradeLevel);
    static CurrencyAndValue GetMaximumQuestReward(int upgradeLevel);

    // The single entry for progress: the flip loop, the scene props and expedition claims report
    // here. Ignored for None and for amounts that are not above 0.
    static void AddObjectiveProgress(QuestObjectiveType type, float amount);

    static bool CanClaimQuest(const DataStoreQuestSlot& slot);
    // Accepts an offered quest; false, changing nothing, for a slot that offers none.
    static bool MaybeClaimQuest(DataStoreQuestSlot& slot);
    // Declines or abandons the slot's quest, in any state; the slot waits again, only half as long
    // once QuestDeclineCost is owned. Always true.
    static bool CancelAndRefreshQuest(DataStoreQuestSlot& slot);
    static bool CanClaimReward(const DataStoreQuestSlot& slot);
    // Hands in a complete quest or achievement tier and pays its reward; coins fly from vfxPos.
    static bool MaybeClaimReward(DataStoreQuestSlot& slot, const glm::vec3& vfxPos);

    static int GetNumQuestsReadyForHandIn();
    static int GetNumPendingQuests();
};
