#pragma once

#include <variant>

#include "Source/jokers/JokerCopyHighestCardData.h"
#include "Source/jokers/JokerIncrementalBonusData.h"
#include "Source/jokers/JokerNoData.h"
#include "Source/jokers/JokerStreakData.h"

// A joker's saved state: exactly one of the four record kinds. It is a value, so copying a hand's
// joker (as every scored result does) copies the state and never shares it.
//
// The alternative's index is the record's tag in the save file, so the order below is fixed:
// 0 JokerNoData, 1 JokerStreakData, 2 JokerIncrementalBonusData, 3 JokerCopyHighestCardData.
using IDataStoreJokerStoredData =
    std::variant<JokerNoData, JokerStreakData, JokerIncrementalBonusData, JokerCopyHighestCardData>;
