#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Source/data/DataStore.h"
#include "Source/formatters/SaveReadResult.h"

// Turns the saved game into its MessagePack bytes and back: the save file, the cloud copy and the
// web build's preference value all hold exactly these bytes.
class SaveSerializer {
public:
    // Larger inputs are refused unread; a late-game save is a few hundred kilobytes.
    static constexpr std::size_t MAX_SAVE_BYTES = 32u * 1024u * 1024u;

    static std::vector<std::uint8_t> Serialize(const DataStore& dataStore);

    // Never throws: unreadable bytes give a result without a store and with the reason. Mended
    // values are logged as warnings and listed in the result.
    static SaveReadResult Deserialize(std::span<const std::uint8_t> bytes);
};
