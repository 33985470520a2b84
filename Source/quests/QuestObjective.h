#pragma once

#include "Source/quests/QuestObjectiveDefinition.h"

// One objective of a quest with the progress gathered towards it.
class QuestObjective {
public:
    QuestObjectiveDefinition definition;
    float progress = 0;

    bool IsComplete() const { return progress >= definition.amountRequired; }
    // Adds progress, kept within 0 and the amount required.
    void AddProgress(float amount);
};
