/*
 * Saves the copy joker's two cards as a two-element array and reads them back by position, passing
 * each card to the card formatter.
 */
#include "Source/formatters/JokerCopyHighestCardDataFormatter.h"

#include "Source/formatters/CardFormatter.h"

void JokerCopyHighestCardDataFormatter::Serialize(MessagePackWriter& writer, const JokerCopyHighestCardData& value)
{
    // The copied card comes first and the acting one second; swapped on one side only, the two
    // would trade places on loading.
    writer.WriteArrayHeader(2);
    CardFormatter::Serialize(writer, value.copiedCard);
    CardFormatter::Serialize(writer, value.currentlyActingAsCard);
}

std::optional<JokerCopyHighestCardData> JokerCopyHighestCardDataFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    JokerCopyHighestCardData result;
    const std::uint32_t count = reader.ReadArrayHeader();
    // A shorter array leaves the remaining card as it is in a new record, and elements past the
    // second are skipped.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.copiedCard = CardFormatter::Deserialize(reader);
        else if (i == 1)
            result.currentlyActingAsCard = CardFormatter::Deserialize(reader);
        else
            reader.Skip();
    }
    return result;
}
