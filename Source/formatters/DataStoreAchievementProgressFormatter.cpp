#include "Source/formatters/DataStoreAchievementProgressFormatter.h"

#include <cmath>
#include <limits>

void DataStoreAchievementProgressFormatter::Serialize(MessagePackWriter& writer,
                                                      const DataStoreAchievementProgress& value)
{
    writer.WriteArrayHeader(2);
    // Float32 as the format has it whenever that holds the total exactly; a total past float
    // precision is written in full so that it keeps counting after a reload.
    const double total = value.totalProgress;
    const bool fitsFloat = std::abs(total) <= static_cast<double>(std::numeric_limits<float>::max()) &&
                           static_cast<double>(static_cast<float>(total)) == total;
    if (fitsFloat)
        writer.WriteFloat(static_cast<float>(total));
    else
        writer.WriteDouble(total);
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
            result.totalProgress = reader.ReadFiniteDouble(0, "An achievement's progress");
        else if (i == 1)
            result.claimedTiers = reader.ReadInt32();
        else
            reader.Skip();
    }
    return result;
}
