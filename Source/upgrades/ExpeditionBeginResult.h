#pragma once

#include <cstdint>

// The answer to a request to begin an expedition; every failure leaves the store unchanged.
enum class ExpeditionBeginResult : std::int32_t {
    Success = 0,
    FailedTooFewCards = 1,
    FailedTooPoor = 2,
    // An expedition is still out or its cards are still waiting to be claimed.
    FailedNotReady = 3,
};
