#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Source/jokers/JokerShopStatus.h"
#include "Source/jokers/JokerType.h"

// The saved state of the joker shop: the offers on display and the refresh and purchase counters.
class DataStoreJokerShop {
public:
    // One entry per offer slot; None marks a slot already bought. Empty while refreshing.
    std::vector<JokerType> currentShop;
    // Game time at which the current refresh began.
    double refreshStartTime = std::numeric_limits<double>::lowest();
    std::int32_t refreshCount = 0;
    JokerShopStatus status = JokerShopStatus::Uninitialized;
    std::int32_t numJokersBought = 0;

    // Seconds of game time left in the running refresh at the live store's clock.
    float GetRemainingRefreshSec() const;
    // Seconds left at the given game time; 0 unless refreshing with the shop unlocked.
    float GetRemainingRefreshSec(double currentGameTime) const;
    // How far the running refresh has come, 0..1; 1 when no refresh runs.
    float GetRemainingRefreshPct() const;
};
