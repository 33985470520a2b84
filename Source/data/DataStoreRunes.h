#pragma once

#include <cstdint>
#include <limits>

// The rune collectors owned and the start of the running rune mission.
class DataStoreRunes {
public:
    std::int32_t runeCollectors = 0;
    // A new record holds the lowest double; the rune manager replaces it with its own "no mission"
    // marker on its first tick.
    double currentMissionStartGameTime = std::numeric_limits<double>::lowest();
};
