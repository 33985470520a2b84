#pragma once

#include <cstdint>
#include <string>

// How a card's power hurts the jester; None for a card without power. The numbers are stored in
// save files.
enum class CardPowerType : std::int32_t {
    None = 0,
    Melee = 1,
    Ranged = 2,
    Magic = 3,
};

inline constexpr std::int32_t CARD_POWER_TYPE_MAX = 3;

// The enumerator's name ("Ranged"); a number outside the enumeration is written as its digits.
std::string ToString(CardPowerType cardPowerType);
