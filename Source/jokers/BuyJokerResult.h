#pragma once

#include <cstdint>

// How a joker purchase ended; the shop screen shows the failures.
enum class BuyJokerResult : std::int32_t {
    Success = 0,
    FailHandsFull = 1,
    FailNotEnoughMoney = 2,
    FailInternal = 3,
};
