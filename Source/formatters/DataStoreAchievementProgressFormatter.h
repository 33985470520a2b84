/*
 * Declares the conversion of one achievement's progress to and from the save.
 */
#pragma once

#include <optional>

#include "Source/data/DataStoreAchievementProgress.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// One achievement ladder as [totalProgress, claimedTiers].
class DataStoreAchievementProgressFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreAchievementProgress& value);
    // Empty for nil, which leaves the choice of a replacement to the caller.
    static std::optional<DataStoreAchievementProgress> Deserialize(MessagePackReader& reader);
};
