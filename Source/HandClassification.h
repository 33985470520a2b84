#pragma once

#include <array>
#include <cstdint>

#include "Source/HandType.h"

// The outcome of the evaluation ladder before scoring: the hand type and its involved cards, as
// positions in the evaluated card list, in the order the evaluation picked them. A hand never
// involves more than seven cards.
class HandClassification {
public:
    static constexpr int MAX_INVOLVED = 7;

    HandType handType = HandType::None;
    int involvedCount = 0;
    std::array<std::uint8_t, MAX_INVOLVED> involved{};
};
