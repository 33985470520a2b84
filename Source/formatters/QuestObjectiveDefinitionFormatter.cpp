/*
 * Stores an objective's type and required amount as a two-element array and reads them back by
 * index, so the order written must match the indexes read. A shorter array leaves later fields at
 * their initial values, and extra elements are skipped.
 */
#include "Source/formatters/QuestObjectiveDefinitionFormatter.h"

#include "Source/formatters/EnumFormatter.h"

void QuestObjectiveDefinitionFormatter::Serialize(MessagePackWriter& writer, const QuestObjectiveDefinition& value)
{
    writer.WriteArrayHeader(2);
    QuestObjectiveTypeFormatter::Serialize(writer, value.questObjectiveType);
    writer.WriteFloat(value.amountRequired);
}

std::optional<QuestObjectiveDefinition> QuestObjectiveDefinitionFormatter::Deserialize(MessagePackReader& reader)
{
    // Nil is not noted as a repair here; the caller decides whether to drop the entry or keep a
    // default.
    if (reader.TryReadNil()) return std::nullopt;
    QuestObjectiveDefinition result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.questObjectiveType =
                QuestObjectiveTypeFormatter::DeserializeOr(reader, QuestObjectiveType::None, "An objective's type");
        else if (i == 1)
            result.amountRequired = reader.ReadFiniteFloat(0, "An objective's required amount");
        else
            reader.Skip();
    }
    return result;
}
