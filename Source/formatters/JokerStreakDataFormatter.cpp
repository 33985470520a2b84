/*
 * Saves a streak joker's length and last hand type as a two-element array, and reads them by
 * position over a new record.
 */
#include "Source/formatters/JokerStreakDataFormatter.h"

#include "Source/formatters/EnumFormatter.h"

void JokerStreakDataFormatter::Serialize(MessagePackWriter& writer, const JokerStreakData& value)
{
    writer.WriteArrayHeader(2);
    writer.WriteInt(value.streakSize);
    HandTypeFormatter::Serialize(writer, value.lastHandType);
}

std::optional<JokerStreakData> JokerStreakDataFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    JokerStreakData result;
    const std::uint32_t count = reader.ReadArrayHeader();
    // An unknown hand type becomes None with a repair noted, while the streak size read before it
    // is kept. Elements past the second are skipped.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.streakSize = reader.ReadInt32();
        else if (i == 1)
            result.lastHandType = HandTypeFormatter::DeserializeOr(reader, HandType::None, "A streak's hand type");
        else
            reader.Skip();
    }
    return result;
}
