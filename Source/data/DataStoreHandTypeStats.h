#pragma once

#include <cstdint>

#include "Source/lib/BigDecimal.h"

// The coins and count of all recorded flips of one hand type.
class DataStoreHandTypeStats {
public:
    static const BigDecimal& ZERO();

    BigDecimal totalScore;
    std::int32_t handsPlayed = 0;

    // The mean payout per flip; 0 before any flip.
    BigDecimal GetAverageScore() const;
};
