#pragma once

#include <memory>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/quests/Quest.h"

// A quest as [definition, objectives, isRewardClaimed]. It is rebuilt from its definition, so a
// quest saved with its definition alone comes back with fresh objectives.
class QuestFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::shared_ptr<Quest>& value);
    // Null for nil.
    static std::shared_ptr<Quest> Deserialize(MessagePackReader& reader);
};
