#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/DataStoreJokerShop.h"

// The joker shop as [currentShop, refreshStartTime, refreshCount, status, numJokersBought].
class DataStoreJokerShopFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreJokerShop& value);
    // Nothing for nil. An unknown joker on offer becomes an already bought slot (None).
    static std::optional<DataStoreJokerShop> Deserialize(MessagePackReader& reader);
};
