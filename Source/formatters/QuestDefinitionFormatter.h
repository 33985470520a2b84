#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/quests/QuestDefinition.h"

// A rolled quest as [objectives, reward].
class QuestDefinitionFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const QuestDefinition& value);
    // Nothing for nil; nil objectives become none, nil entries are dropped.
    static std::optional<QuestDefinition> Deserialize(MessagePackReader& reader);
};
