#pragma once

#include <optional>

#include "Source/jokers/IDataStoreJokerStoredData.h"
#include "Source/jokers/JokerType.h"

// A hand's joker slot: which joker it holds (None = empty) and that joker's saved state.
class DataStoreJoker {
public:
    JokerType jokerType = JokerType::None;
    // Absent for an empty slot, and for a saved record that could not be read.
    std::optional<IDataStoreJokerStoredData> jokerData;

    bool operator==(const DataStoreJoker&) const = default;
};
