#pragma once

#include <cstdint>

#include "Source/HandType.h"

// The saved state of a streak joker: how many equal hand types in a row, and the last type seen.
class JokerStreakData {
public:
    std::int32_t streakSize = 0;
    // None matches no drawn hand, so a new streak starts empty.
    HandType lastHandType = HandType::None;

    bool operator==(const JokerStreakData&) const = default;
};
