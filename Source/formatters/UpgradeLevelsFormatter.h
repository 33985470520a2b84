#pragma once

#include <map>

#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/upgrades/Upgrade.h"

// A container's upgrade levels as a map from key number to level.
class UpgradeLevelsFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::map<UpgradeKey, int>& levels);
    // Levels of unknown keys are dropped; nil reads as no levels; a repeated key fails the read.
    static void Deserialize(MessagePackReader& reader, std::map<UpgradeKey, int>& levels, const char* owner);
};
