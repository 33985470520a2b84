/*
 * Writes a quest held by shared pointer as nil or a three-element array and rebuilds it from
 * either. Reading gathers the parts into locals and builds the Quest last, because how it is built
 * depends on whether objectives were read. A nil definition or nil objectives are noted as
 * repairs, but a nil claimed flag fails the read. Missing elements keep their defaults and extra
 * ones are skipped.
 */
#include "Source/formatters/QuestFormatter.h"

#include <optional>
#include <vector>

#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/QuestDefinitionFormatter.h"
#include "Source/formatters/QuestObjectiveFormatter.h"

void QuestFormatter::Serialize(MessagePackWriter& writer, const std::shared_ptr<Quest>& value)
{
    if (!value) {
        writer.WriteNil();
        return;
    }
    writer.WriteArrayHeader(3);
    QuestDefinitionFormatter::Serialize(writer, value->definition);
    CollectionFormatter::SerializeArray(writer, value->objectives, QuestObjectiveFormatter::Serialize);
    writer.WriteBool(value->isRewardClaimed);
}

std::shared_ptr<Quest> QuestFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return nullptr;
    QuestDefinition definition;
    // Stays empty when the array is too short or the objectives are nil. A list that was read but
    // holds no entries still counts as read, so such a quest gets no fresh objectives.
    std::optional<std::vector<QuestObjective>> objectives;
    bool isRewardClaimed = false;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            if (auto read = QuestDefinitionFormatter::Deserialize(reader))
                definition = std::move(*read);
            else
                reader.NoteRepair("A quest's definition was nil");
        } else if (i == 1) {
            // Collected apart from objectives, which is set only once DeserializeArray reports
            // that a list was present.
            std::vector<QuestObjective> read;
            const bool present = CollectionFormatter::DeserializeArray(
                reader, [&](std::uint32_t announced) { read.reserve(announced); },
                [&](MessagePackReader& r) {
                    if (auto objective = QuestObjectiveFormatter::Deserialize(r))
                        read.push_back(std::move(*objective));
                    else
                        r.NoteRepair("A quest's objectives held nil");
                });
            if (present)
                objectives = std::move(read);
            else
                reader.NoteRepair("A quest's objectives were nil; fresh ones were made");
        } else if (i == 2) {
            isRewardClaimed = reader.ReadBool();
        } else {
            reader.Skip();
        }
    }
    // Read objectives take the place of fresh ones, so fresh ones are only made when none were read.
    std::shared_ptr<Quest> quest;
    if (objectives) {
        quest = std::make_shared<Quest>();
        quest->definition = std::move(definition);
        quest->objectives = std::move(*objectives);
    } else {
        quest = std::make_shared<Quest>(std::move(definition));
    }
    // Set after both branches, since neither way of building the quest is given the flag.
    quest->isRewardClaimed = isRewardClaimed;
    return quest;
}
