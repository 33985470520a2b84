/*
 * Declares the conversion of the bonus joker's counter to and from its array form.
 */
#pragma once

#include <optional>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/JokerIncrementalBonusData.h"

// An incremental-bonus joker's state as [incrementCount].
class JokerIncrementalBonusDataFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const JokerIncrementalBonusData& value);
    // Nothing for nil, which differs from an empty array: that gives a new record.
    static std::optional<JokerIncrementalBonusData> Deserialize(MessagePackReader& reader);
};
