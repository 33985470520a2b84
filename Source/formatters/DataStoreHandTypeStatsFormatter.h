/*
 * Declares the conversion of one statistics record to and from its array form.
 */
#pragma once

#include <optional>

#include "Source/data/DataStoreHandTypeStats.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// One hand type's statistics as [totalScore, handsPlayed].
class DataStoreHandTypeStatsFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreHandTypeStats& value);
    // Nothing for nil; elements beyond the second are skipped.
    static std::optional<DataStoreHandTypeStats> Deserialize(MessagePackReader& reader);
};
