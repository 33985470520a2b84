#include "Source/quests/QuestObjective.h"

void QuestObjective::AddProgress(float amount)
{
    // Written out rather than std::clamp: a damaged save may hold a negative requirement, and the
    // bounds must then still give a defined result.
    float value = progress + amount;
    if (value < 0.0f)
        value = 0.0f;
    else if (value > definition.amountRequired)
        value = definition.amountRequired;
    progress = value;
}
