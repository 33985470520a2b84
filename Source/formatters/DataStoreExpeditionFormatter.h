/*
 * Declares the conversion of one expedition to and from the save.
 */
#pragma once

#include <optional>

#include "Source/upgrades/DataStoreExpedition.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// An expedition as [expeditionStartGameTime, expeditionResults, type].
class DataStoreExpeditionFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreExpedition& value);
    // Empty for nil; a present record with unusable cards comes back without them.
    static std::optional<DataStoreExpedition> Deserialize(MessagePackReader& reader);
};
