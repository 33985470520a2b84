/*
 * Saves the bonus joker's single counter as a one-element array.
 */
#include "Source/formatters/JokerIncrementalBonusDataFormatter.h"

void JokerIncrementalBonusDataFormatter::Serialize(MessagePackWriter& writer, const JokerIncrementalBonusData& value)
{
    writer.WriteArrayHeader(1);
    writer.WriteInt(value.incrementCount);
}

std::optional<JokerIncrementalBonusData> JokerIncrementalBonusDataFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    JokerIncrementalBonusData result;
    // The count may differ from one: an empty array keeps the new record's counter, and elements
    // after the first are skipped.
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.incrementCount = reader.ReadInt32();
        else
            reader.Skip();
    }
    return result;
}
