#pragma once

#include <string>

#include "Source/characters/BuffType.h"

// What one icon of the buff row shows: a kind, its stack count, its tooltip and the time left.
struct BuffIcon {
    BuffType buffType = BuffType::ArcaneHex;
    int stacks = 0;
    std::string tooltip;
    // Game seconds until the newest stack runs out, never below 0.
    float remainingSeconds = 0;
    // The newest stack's whole duration, so a view can show the time left as a fraction.
    float durationSeconds = 0;
};
