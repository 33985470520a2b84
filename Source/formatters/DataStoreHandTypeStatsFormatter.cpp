/*
 * Writes one statistics record as a two-element array and reads it back by position. Elements
 * absent from a shorter array keep the values of a new record.
 */
#include "Source/formatters/DataStoreHandTypeStatsFormatter.h"

#include "Source/formatters/BigDecimalFormatter.h"

void DataStoreHandTypeStatsFormatter::Serialize(MessagePackWriter& writer, const DataStoreHandTypeStats& value)
{
    writer.WriteArrayHeader(2);
    BigDecimalFormatter::Serialize(writer, value.totalScore);
    writer.WriteInt(value.handsPlayed);
}

std::optional<DataStoreHandTypeStats> DataStoreHandTypeStatsFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreHandTypeStats result;
    const std::uint32_t count = reader.ReadArrayHeader();
    // Runs to the stored count rather than to two, so that surplus elements are consumed and the
    // reader ends just past the record.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.totalScore = BigDecimalFormatter::Deserialize(reader);
        else if (i == 1)
            result.handsPlayed = reader.ReadInt32();
        else
            reader.Skip();
    }
    return result;
}
