#pragma once

#include <cstdint>

// The joker shop's phase. Stored by number.
enum class JokerShopStatus : std::int32_t {
    Uninitialized = 0,
    ShopReady = 1,
    ShopRefreshing = 2,
};

inline constexpr std::int32_t JOKER_SHOP_STATUS_MAX = 2;
