#pragma once

#include <memory>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/quests/DataStoreQuestSlot.h"

// A quest slot as [status, quest, fillStartGameTime, questType].
class DataStoreQuestSlotFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::shared_ptr<DataStoreQuestSlot>& value);
    // Null for nil.
    static std::shared_ptr<DataStoreQuestSlot> Deserialize(MessagePackReader& reader);
};
