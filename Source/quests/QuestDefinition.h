#pragma once

#include <vector>

#include "Source/CurrencyAndValue.h"
#include "Source/quests/QuestObjectiveDefinition.h"

// A rolled quest: its objectives and its reward.
class QuestDefinition {
public:
    std::vector<QuestObjectiveDefinition> objectives;
    CurrencyAndValue reward;
};
