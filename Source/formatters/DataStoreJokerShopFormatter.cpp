/*
 * Saves the joker shop as a five-element array and rebuilds it by position over a new record.
 * Unknown enumeration numbers are replaced by fixed fallbacks rather than failing the read, and a
 * nil list of offers is noted as a repair.
 */
#include "Source/formatters/DataStoreJokerShopFormatter.h"

#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/EnumFormatter.h"

void DataStoreJokerShopFormatter::Serialize(MessagePackWriter& writer, const DataStoreJokerShop& value)
{
    writer.WriteArrayHeader(5);
    CollectionFormatter::SerializeArray(writer, value.currentShop, JokerTypeFormatter::Serialize);
    writer.WriteDouble(value.refreshStartTime);
    writer.WriteInt(value.refreshCount);
    JokerShopStatusFormatter::Serialize(writer, value.status);
    writer.WriteInt(value.numJokersBought);
}

std::optional<DataStoreJokerShop> DataStoreJokerShopFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreJokerShop result;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i) {
        case 0: {
            const bool present = CollectionFormatter::DeserializeArray(
                reader, [&](std::uint32_t announced) { result.currentShop.reserve(announced); },
                [&](MessagePackReader& r) {
                    // An unknown joker is replaced, not dropped, so the other offers keep their
                    // positions: with an unknown second of three, the third stays at index 2.
                    result.currentShop.push_back(
                        JokerTypeFormatter::DeserializeOr(r, JokerType::None, "A joker on offer"));
                });
            if (!present) reader.NoteRepair("The joker shop's offers were nil");
            break;
        }
        // The fallback passed is the field's own current value, which at this point is still that
        // of a new record.
        case 1: result.refreshStartTime = reader.ReadFiniteDouble(result.refreshStartTime, "The shop's refresh start"); break;
        case 2: result.refreshCount = reader.ReadInt32(); break;
        case 3:
            // An unknown status falls back to Uninitialized, whatever status a new record starts
            // with.
            result.status =
                JokerShopStatusFormatter::DeserializeOr(reader, JokerShopStatus::Uninitialized, "The shop's status");
            break;
        case 4: result.numJokersBought = reader.ReadInt32(); break;
        default: reader.Skip(); break;
        }
    }
    return result;
}
