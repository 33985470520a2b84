#pragma once

#include <cstdint>
#include <string>

// How rare a card (or a joker) is; it scales the card's score. The numbers are stored in save files.
enum class CardRarity : std::int32_t {
    None = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    Relic = 6,
    Eternal = 7,
};

inline constexpr std::int32_t CARD_RARITY_MAX = 7;

// The enumerator's name ("Legendary"); a number outside the enumeration is written as its digits.
std::string ToString(CardRarity rarity);
