#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/DataStoreJoker.h"

// A joker slot as [jokerType, jokerData].
class DataStoreJokerFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreJoker& value);
    static void Serialize(MessagePackWriter& writer, const std::optional<DataStoreJoker>& value);
    // Nothing for nil. An unknown joker type empties the slot, its state included.
    static std::optional<DataStoreJoker> Deserialize(MessagePackReader& reader);
};
