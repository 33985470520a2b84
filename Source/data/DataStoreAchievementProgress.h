#pragma once

#include <cstdint>

// One objective type's achievement ladder: the lifetime progress and how many tiers were claimed.
class DataStoreAchievementProgress {
public:
    float totalProgress = 0;
    std::int32_t claimedTiers = 0;
};
