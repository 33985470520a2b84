#pragma once

#include "Source/lib/BigDecimal.h"

// One kind of prop's base payout, automatic speed and how that speed changes per upgrade level.
struct PayoutData {
    BigDecimal basePayoutAmount;
    float baseAutoInteractSpeed = 0.0f;
    float autoInteractLinearPercentPerUpgradeLevel = 0.0f;
};
