#pragma once

#include <cstdint>

// Where a quest slot stands: offered, waiting for an offer, or accepted. Stored by number.
enum class QuestSlotStatus : std::int32_t {
    Filled = 0,
    Filling = 1,
    Claimed = 2,
};

inline constexpr std::int32_t QUEST_SLOT_STATUS_MAX = 2;
