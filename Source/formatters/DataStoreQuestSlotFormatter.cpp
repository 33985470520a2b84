/*
 * Saves a quest slot as a four-element array, or nil for a null pointer, and reads it back into a
 * newly allocated slot. The quest itself goes through its own formatter, while the slot's status
 * and type are checked against the known enumeration values.
 */
#include "Source/formatters/DataStoreQuestSlotFormatter.h"

#include "Source/formatters/EnumFormatter.h"
#include "Source/formatters/QuestFormatter.h"

void DataStoreQuestSlotFormatter::Serialize(MessagePackWriter& writer, const std::shared_ptr<DataStoreQuestSlot>& value)
{
    if (!value) {
        writer.WriteNil();
        return;
    }
    // These four values are matched to the case numbers in the read below, so a reordering here
    // has to be repeated there.
    writer.WriteArrayHeader(4);
    QuestSlotStatusFormatter::Serialize(writer, value->status);
    QuestFormatter::Serialize(writer, value->quest);
    writer.WriteDouble(value->fillStartGameTime);
    QuestTypeFormatter::Serialize(writer, value->questType);
}

std::shared_ptr<DataStoreQuestSlot> DataStoreQuestSlotFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return nullptr;
    auto slot = std::make_shared<DataStoreQuestSlot>();
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i) {
        case 0:
            // An unknown status number becomes Filling and is noted as a repair.
            slot->status = QuestSlotStatusFormatter::DeserializeOr(reader, QuestSlotStatus::Filling, "A quest slot's status");
            break;
        case 1: slot->quest = QuestFormatter::Deserialize(reader); break;
        case 2: slot->fillStartGameTime = reader.ReadFiniteDouble(0, "A quest slot's start time"); break;
        case 3: slot->questType = QuestTypeFormatter::DeserializeOr(reader, QuestType::Quest, "A quest slot's type"); break;
        default: reader.Skip(); break;
        }
    }
    return slot;
}
