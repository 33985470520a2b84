/*
 * Stores an expedition as a three-element array and reads it back by position, leaving the card
 * list to CardFormatter. Elements missing from a short array keep the defaults of
 * DataStoreExpedition.
 */
#include "Source/formatters/DataStoreExpeditionFormatter.h"

#include "Source/formatters/CardFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/EnumFormatter.h"

void DataStoreExpeditionFormatter::Serialize(MessagePackWriter& writer, const DataStoreExpedition& value)
{
    writer.WriteArrayHeader(3);
    writer.WriteDouble(value.expeditionStartGameTime);
    // Cards are written as they stand, but read back through the drawable filter, so a null or
    // valueless card in the offer does not survive a reload.
    CollectionFormatter::SerializeArray(writer, value.expeditionResults, CardFormatter::Serialize);
    ExpeditionTypeFormatter::Serialize(writer, value.type);
}

std::optional<DataStoreExpedition> DataStoreExpeditionFormatter::Deserialize(MessagePackReader& reader)
{
    // Nil gives an empty optional, not a default expedition, so the caller can tell the two apart.
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreExpedition result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0)
            result.expeditionStartGameTime =
                reader.ReadFiniteDouble(result.expeditionStartGameTime, "An expedition's start time");
        else if (i == 1)
            CardFormatter::DeserializeDrawable(reader, result.expeditionResults, "An expedition's offer");
        else if (i == 2)
            result.type = ExpeditionTypeFormatter::DeserializeOr(reader, ExpeditionType::Explore, "An expedition's type");
        else
            reader.Skip();
    }
    return result;
}
