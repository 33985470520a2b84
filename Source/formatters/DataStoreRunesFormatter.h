/*
 * Declares the conversion of the rune collectors' record to and from its array form.
 */
#pragma once

#include <optional>

#include "Source/data/DataStoreRunes.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// The rune collectors as [runeCollectors, currentMissionStartGameTime].
class DataStoreRunesFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreRunes& value);
    // Nothing for nil; elements past the second are skipped.
    static std::optional<DataStoreRunes> Deserialize(MessagePackReader& reader);
};
