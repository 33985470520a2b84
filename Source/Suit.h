#pragma once

#include <cstdint>

// A card's suit: the four French suits, then the four Latin suits that ascension unlocks.
// The numbers are stored in save files.
enum class Suit : std::int32_t {
    Club = 0,
    Heart = 1,
    Diamond = 2,
    Spade = 3,
    Baton = 4,
    Cup = 5,
    Coin = 6,
    Sword = 7,
};

inline constexpr std::int32_t SUIT_MAX = 7;
