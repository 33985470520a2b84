#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/quests/QuestObjective.h"

// An objective with its progress, as [definition, progress].
class QuestObjectiveFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const QuestObjective& value);
    // Nothing for nil; a nil definition becomes a new one.
    static std::optional<QuestObjective> Deserialize(MessagePackReader& reader);
};
