#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/IDataStoreJokerStoredData.h"

// A joker's state of any of its four kinds, as [tag, record] with the tag always a fixed int32:
// 0 JokerNoData, 1 JokerStreakData, 2 JokerIncrementalBonusData, 3 JokerCopyHighestCardData.
class IDataStoreJokerStoredDataFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::optional<IDataStoreJokerStoredData>& value);
    // Nothing for nil and for a tag outside the table (its record is skipped); an array of any
    // length but 2 fails the read.
    static std::optional<IDataStoreJokerStoredData> Deserialize(MessagePackReader& reader);
};
