#include "Source/formatters/DataStoreAchievementProgressFormatter.h"

void DataStoreAchievementProgressFormatter::Serialize(MessagePackWriter& writer,
                                                      const DataStoreAchievementProgress& value)
{
    writer.WriteArrayHeader(2);
    writer.WriteFloat(value.totalProgress);
    writer.WriteInt(value.claimedTiers);
}

std::optional<DataStoreAchievementProgress> DataStoreAchievementProgressFormatter::Deserialize(
    MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreAchievementProgress result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.totalProgress = reader.ReadFiniteFloat(0, "An achievement's progress");
        else if (i == 1)
            result.claimedTiers = reader.ReadInt32();
        else
            reader.Skip();
    }
    return result;
}
