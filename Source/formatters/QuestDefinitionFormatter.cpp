/*
 * Writes a quest definition as a two-element array and reads it back by index. Reading accepts
 * other lengths: missing elements keep the initial values of QuestDefinition and extra ones are
 * skipped. Nil objectives are noted as repairs instead of failing the read.
 */
#include "Source/formatters/QuestDefinitionFormatter.h"

#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/CurrencyAndValueFormatter.h"
#include "Source/formatters/QuestObjectiveDefinitionFormatter.h"

void QuestDefinitionFormatter::Serialize(MessagePackWriter& writer, const QuestDefinition& value)
{
    writer.WriteArrayHeader(2);
    CollectionFormatter::SerializeArray(writer, value.objectives, QuestObjectiveDefinitionFormatter::Serialize);
    CurrencyAndValueFormatter::Serialize(writer, value.reward);
}

std::optional<QuestDefinition> QuestDefinitionFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    QuestDefinition result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            // The callback consumes one element each time it runs, nil included, so dropping an
            // entry still leaves the reader at the next one.
            const bool present = CollectionFormatter::DeserializeArray(reader, [&](MessagePackReader& r) {
                if (auto objective = QuestObjectiveDefinitionFormatter::Deserialize(r))
                    result.objectives.push_back(*objective);
                else
                    r.NoteRepair("A quest definition's objectives held nil");
            });
            if (!present) reader.NoteRepair("A quest definition's objectives were nil");
        } else if (i == 1) {
            result.reward = CurrencyAndValueFormatter::Deserialize(reader);
        } else {
            // An element without a field must still be consumed, or the next read would start on
            // it instead of after it.
            reader.Skip();
        }
    }
    return result;
}
