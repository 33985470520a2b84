/*
 * Saves a joker slot as its type followed by its state, and reads the pair back so that state
 * never outlives a type that could not be recognised. The optional overload of the write adds nil
 * for an absent joker and otherwise defers to the plain one.
 */
#include "Source/formatters/DataStoreJokerFormatter.h"

#include "Source/formatters/EnumFormatter.h"
#include "Source/formatters/IDataStoreJokerStoredDataFormatter.h"

void DataStoreJokerFormatter::Serialize(MessagePackWriter& writer, const DataStoreJoker& value)
{
    writer.WriteArrayHeader(2);
    JokerTypeFormatter::Serialize(writer, value.jokerType);
    IDataStoreJokerStoredDataFormatter::Serialize(writer, value.jokerData);
}

void DataStoreJokerFormatter::Serialize(MessagePackWriter& writer, const std::optional<DataStoreJoker>& value)
{
    if (value)
        Serialize(writer, *value);
    else
        writer.WriteNil();
}

std::optional<DataStoreJoker> DataStoreJokerFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreJoker result;
    bool unknownType = false;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            // Uses the variant that returns nothing, not the one with a fallback, because the
            // unknown number must also discard the state read next.
            const auto type = JokerTypeFormatter::Deserialize(reader);
            unknownType = !type;
            result.jokerType = type.value_or(JokerType::None);
        } else if (i == 1) {
            result.jokerData = IDataStoreJokerStoredDataFormatter::Deserialize(reader);
        } else {
            reader.Skip();
        }
    }
    // Checked after the loop because the state follows the type in the array and must be consumed
    // before it can be dropped.
    if (unknownType) {
        reader.NoteRepair("A joker slot held an unknown joker type; the slot was emptied");
        result.jokerData.reset();
    }
    return result;
}
