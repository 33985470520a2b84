/*
 * Turns a slot's start time into the seconds left or the share done of its wait; the current fill
 * time is read per call, so upgrades affect running waits.
 */
#include "Source/quests/DataStoreQuestSlot.h"

#include "Source/data/GlobalDataStore.h"
#include "Source/quests/QuestManager.h"

float DataStoreQuestSlot::GetFillRemainingSec() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - fillStartGameTime;
    return static_cast<float>(static_cast<double>(QuestManager::GetQuestSlotFillTimeSec()) - elapsed);
}

float DataStoreQuestSlot::GetFillElapsedPct() const
{
    const double elapsed = GlobalDataStore::ds.elapsedGameTime - fillStartGameTime;
    return static_cast<float>(elapsed / static_cast<double>(QuestManager::GetQuestSlotFillTimeSec()));
}
