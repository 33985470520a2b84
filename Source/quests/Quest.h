#pragma once

#include <vector>

#include "Source/quests/QuestDefinition.h"
#include "Source/quests/QuestObjective.h"

// A quest on offer or accepted: its definition, the progress of each objective and whether its
// reward has been paid.
class Quest {
public:
    Quest() = default;
    // One objective at progress 0 for each objective of the definition, in order.
    explicit Quest(QuestDefinition definition);

    QuestDefinition definition;
    std::vector<QuestObjective> objectives;
    bool isRewardClaimed = false;

    // Every objective met; true for a quest without objectives.
    bool IsComplete() const;
};
