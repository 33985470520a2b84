/*
 * Saves a stateless joker's record as an empty array, which keeps it distinct from nil.
 */
#include "Source/formatters/JokerNoDataFormatter.h"

void JokerNoDataFormatter::Serialize(MessagePackWriter& writer, const JokerNoData& /*value*/)
{
    writer.WriteArrayHeader(0);
}

std::optional<JokerNoData> JokerNoDataFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    reader.Skip();
    return JokerNoData{};
}
