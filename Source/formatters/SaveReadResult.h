#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Source/data/DataStore.h"

// The outcome of reading a save: the store, or why the bytes are unreadable; and what was mended.
struct SaveReadResult {
    // Empty when the bytes are unreadable; never a partly read store.
    std::optional<DataStore> store;
    // Why the bytes are unreadable; empty on success.
    std::string error;
    // Values that could be read but not used as they were, and what became of them.
    std::size_t repairCount = 0;
    std::vector<std::string> repairNotes;

    bool IsReadable() const { return store.has_value(); }
};
