#pragma once

#include <cstdint>

// One objective type's achievement ladder: the lifetime progress and how many tiers were claimed.
class DataStoreAchievementProgress {
public:
    // A double, so that single units still count once the total is past 2^24.
    double totalProgress = 0;
    std::int32_t claimedTiers = 0;
};
