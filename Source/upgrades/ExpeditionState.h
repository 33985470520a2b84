#pragma once

#include <cstdint>

// Where a hand's expedition stands; computed from the record and the game clock, never stored.
enum class ExpeditionState : std::int32_t {
    Ready = 0,
    OnExpedition = 1,
    CompletedAndAwaitingClaim = 2,
};
