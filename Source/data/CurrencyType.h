#pragma once

#include <cstdint>

// The three currencies of the game; the numbers are stored in save files.
enum class CurrencyType : std::int32_t {
    Coins = 0,
    PokerChips = 1,
    Runes = 2,
};

inline constexpr std::int32_t CURRENCY_TYPE_MAX = 2;
