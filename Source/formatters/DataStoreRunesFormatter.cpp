/*
 * Saves the rune collectors' count and mission start as a two-element array, and reads them over a
 * new record so that a missing element keeps its default.
 */
#include "Source/formatters/DataStoreRunesFormatter.h"

void DataStoreRunesFormatter::Serialize(MessagePackWriter& writer, const DataStoreRunes& value)
{
    writer.WriteArrayHeader(2);
    writer.WriteInt(value.runeCollectors);
    writer.WriteDouble(value.currentMissionStartGameTime);
}

std::optional<DataStoreRunes> DataStoreRunesFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreRunes result;
    // An empty array is accepted and gives a record of defaults, which is distinct from the
    // nothing returned for nil.
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.runeCollectors = reader.ReadInt32();
        else if (i == 1)
            result.currentMissionStartGameTime =
                reader.ReadFiniteDouble(result.currentMissionStartGameTime, "The rune mission's start");
        else
            reader.Skip();
    }
    return result;
}
