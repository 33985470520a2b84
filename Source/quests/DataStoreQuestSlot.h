#pragma once

#include <memory>

#include "Source/quests/Quest.h"
#include "Source/quests/QuestSlotStatus.h"
#include "Source/quests/QuestType.h"

// A quest slot: waiting for an offer, offering a quest, or holding an accepted one. Achievement
// tiers are shown through slots of the same kind that are never stored.
class DataStoreQuestSlot {
public:
    QuestSlotStatus status = QuestSlotStatus::Filling;
    std::shared_ptr<Quest> quest;
    double fillStartGameTime = 0;
    QuestType questType = QuestType::Quest;

    // Not clamped: negative once the wait is over.
    float GetFillRemainingSec() const;
    // Not clamped: above 1 once the wait is over.
    float GetFillElapsedPct() const;
};
