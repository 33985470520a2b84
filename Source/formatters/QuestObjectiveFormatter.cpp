/*
 * Puts an objective's definition beside its progress in a two-element array, leaving the
 * definition's own layout to QuestObjectiveDefinitionFormatter. Reading goes by index, keeps
 * initial values for missing elements and skips extra ones.
 */
#include "Source/formatters/QuestObjectiveFormatter.h"

#include "Source/formatters/QuestObjectiveDefinitionFormatter.h"

void QuestObjectiveFormatter::Serialize(MessagePackWriter& writer, const QuestObjective& value)
{
    writer.WriteArrayHeader(2);
    QuestObjectiveDefinitionFormatter::Serialize(writer, value.definition);
    writer.WriteFloat(value.progress);
}

std::optional<QuestObjective> QuestObjectiveFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    // Starts from a default objective, so a nil definition leaves the default one in place and the
    // progress is still read.
    QuestObjective result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            if (auto definition = QuestObjectiveDefinitionFormatter::Deserialize(reader))
                result.definition = *definition;
            else
                reader.NoteRepair("An objective's definition was nil");
        } else if (i == 1) {
            result.progress = reader.ReadFiniteFloat(0, "An objective's progress");
        } else {
            reader.Skip();
        }
    }
    return result;
}
