/*
 * Stores an upgrade container as a one-element array whose element is the level map, which
 * UpgradeLevelsFormatter writes and reads. The same template serves the global, ascension and rune
 * containers.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Source/data/DataStoreAscensionUpgrades.h"
#include "Source/data/DataStoreGlobalUpgrades.h"
#include "Source/data/DataStoreRuneUpgrades.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/formatters/UpgradeLevelsFormatter.h"

// One of the store-wide upgrade containers, as [upgrades].
template <typename Container>
class UpgradeContainerFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const Container& value)
    {
        writer.WriteArrayHeader(1);
        UpgradeLevelsFormatter::Serialize(writer, value.upgrades);
    }

    static std::optional<Container> Deserialize(MessagePackReader& reader, const char* owner)
    {
        // Nil gives no container, which the caller can tell apart from an empty array: that gives
        // a container whose levels were not read.
        if (reader.TryReadNil()) return std::nullopt;
        Container result;
        const std::uint32_t count = reader.ReadArrayHeader();
        for (std::uint32_t i = 0; i < count; ++i) {
            // Further elements are skipped so that the reader ends just behind the array; with a
            // count of 3, one map is read and two elements are passed over.
            if (i == 0)
                UpgradeLevelsFormatter::Deserialize(reader, result.upgrades, owner);
            else
                reader.Skip();
        }
        return result;
    }
};

using DataStoreGlobalUpgradesFormatter = UpgradeContainerFormatter<DataStoreGlobalUpgrades>;
using DataStoreAscensionUpgradesFormatter = UpgradeContainerFormatter<DataStoreAscensionUpgrades>;
using DataStoreRuneUpgradesFormatter = UpgradeContainerFormatter<DataStoreRuneUpgrades>;
