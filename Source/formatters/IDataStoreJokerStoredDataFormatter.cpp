/*
 * Saves a joker's state as a pair of a tag and a record, so that the read knows which kind of
 * record follows. Writing takes the tag from the variant's active alternative and picks the
 * record's formatter by type; reading switches on the tag and wraps the record in the variant
 * again.
 */
#include "Source/formatters/IDataStoreJokerStoredDataFormatter.h"

#include <type_traits>

#include "Source/formatters/JokerCopyHighestCardDataFormatter.h"
#include "Source/formatters/JokerIncrementalBonusDataFormatter.h"
#include "Source/formatters/JokerNoDataFormatter.h"
#include "Source/formatters/JokerStreakDataFormatter.h"

namespace {

// Reads a record with the given formatter and lifts it into the variant. A nil record gives
// nothing, so a tag without a record counts as no state at all.
template <typename Formatter>
std::optional<IDataStoreJokerStoredData> ReadAlternative(MessagePackReader& reader)
{
    auto record = Formatter::Deserialize(reader);
    if (!record) return std::nullopt;
    return IDataStoreJokerStoredData(std::move(*record));
}

}  // namespace

void IDataStoreJokerStoredDataFormatter::Serialize(MessagePackWriter& writer,
                                                   const std::optional<IDataStoreJokerStoredData>& value)
{
    if (!value) {
        writer.WriteNil();
        return;
    }
    writer.WriteArrayHeader(2);
    // The tag is the alternative's position in the variant, so reordering the alternatives would
    // change the meaning of existing saves. A state at index 2 is written with tag 2 and read by
    // case 2 below.
    writer.WriteFixedInt32(static_cast<std::int32_t>(value->index()));
    std::visit(
        [&writer](const auto& record) {
            using T = std::decay_t<decltype(record)>;
            // Chosen at compile time for each alternative. The last branch takes whatever the
            // others do not name, so a new kind of state needs a branch of its own here as well as
            // a case in the read.
            if constexpr (std::is_same_v<T, JokerNoData>)
                JokerNoDataFormatter::Serialize(writer, record);
            else if constexpr (std::is_same_v<T, JokerStreakData>)
                JokerStreakDataFormatter::Serialize(writer, record);
            else if constexpr (std::is_same_v<T, JokerIncrementalBonusData>)
                JokerIncrementalBonusDataFormatter::Serialize(writer, record);
            else
                JokerCopyHighestCardDataFormatter::Serialize(writer, record);
        },
        *value);
}

std::optional<IDataStoreJokerStoredData> IDataStoreJokerStoredDataFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    if (reader.ReadArrayHeader() != 2)
        reader.Fail("Invalid Union data was detected. Type:global::IDataStoreJokerStoredData");
    switch (reader.ReadInt32()) {
    case 0: return ReadAlternative<JokerNoDataFormatter>(reader);
    case 1: return ReadAlternative<JokerStreakDataFormatter>(reader);
    case 2: return ReadAlternative<JokerIncrementalBonusDataFormatter>(reader);
    case 3: return ReadAlternative<JokerCopyHighestCardDataFormatter>(reader);
    default:
        // The record has to be consumed even though its kind is unknown, or the reader would take
        // it for the next value.
        reader.Skip();
        return std::nullopt;
    }
}
