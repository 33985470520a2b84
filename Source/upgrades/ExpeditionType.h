#pragma once

#include <cstdint>

// The four kinds of expedition. Stored by number.
enum class ExpeditionType : std::int32_t {
    Explore = 0,
    Destroy = 1,
    Merge = 2,
    Upgrade = 3,
};

inline constexpr std::int32_t EXPEDITION_TYPE_MAX = 3;
