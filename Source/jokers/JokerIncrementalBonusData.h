#pragma once

#include <cstdint>

// The saved state of an incremental-bonus joker: how often it has triggered, up to its cap.
class JokerIncrementalBonusData {
public:
    std::int32_t incrementCount = 0;

    bool operator==(const JokerIncrementalBonusData&) const = default;
};
