#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/quests/QuestObjectiveDefinition.h"

// What an objective asks for, as [questObjectiveType, amountRequired].
class QuestObjectiveDefinitionFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const QuestObjectiveDefinition& value);
    // Nothing for nil; an unknown objective type becomes None.
    static std::optional<QuestObjectiveDefinition> Deserialize(MessagePackReader& reader);
};
