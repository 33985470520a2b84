/*
 * Builds a quest's progress list from its definition; each objective gets its own copy, so later
 * changes to the definition's amounts do not reach IsComplete.
 */
#include "Source/quests/Quest.h"

#include <algorithm>
#include <utility>

Quest::Quest(QuestDefinition definitionIn) : definition(std::move(definitionIn))
{
    objectives.reserve(definition.objectives.size());
    for (const QuestObjectiveDefinition& objective : definition.objectives)
        objectives.push_back(QuestObjective{objective, 0});
}

bool Quest::IsComplete() const
{
    return std::all_of(objectives.begin(), objectives.end(),
                       [](const QuestObjective& objective) { return objective.IsComplete(); });
}
