#pragma once

#include <memory>

#include "Source/data/DataStoreHand.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// A hand as [upgrades, deck, latestResults, expeditions, numDiscoverExpeditions,
// numDestroyExpeditions, numMergeExpeditions, joker, numUpgradeExpeditions]. Card slots, the
// caption and canFlip are never written.
class DataStoreHandFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::shared_ptr<DataStoreHand>& value);
    // Null for nil. Nil parts of a hand are replaced by the parts of a new hand.
    static std::shared_ptr<DataStoreHand> Deserialize(MessagePackReader& reader);
};
