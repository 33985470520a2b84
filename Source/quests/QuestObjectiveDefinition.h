#pragma once

#include <string>

#include "Source/quests/QuestObjectiveType.h"

// What a quest objective asks for: a kind of activity and how much of it.
class QuestObjectiveDefinition {
public:
    QuestObjectiveType questObjectiveType = QuestObjectiveType::None;
    float amountRequired = 0;

    // The offer text, e.g. "Flip 150 hands".
    std::string ToPreAcceptString() const;
    // The progress text of an accepted quest.
    std::string ToProgressString(float progress) const;

    // Estimated seconds of play per unit of this objective.
    float GetEstimatedTimeToCompleteOne() const;
    static float GetEstimatedTimeToCompleteOne(QuestObjectiveType type);

    // Whether quests may offer the objective with the live store's unlocks.
    static bool IsObjectiveCompletable(QuestObjectiveType type);
};
