/*
 * Looks up a rarity's name by its number; a new rarity needs its name at that position and a
 * higher CARD_RARITY_MAX.
 */
#include "Source/CardRarity.h"

#include <array>
#include <string_view>

std::string ToString(CardRarity rarity)
{
    static constexpr std::array<std::string_view, CARD_RARITY_MAX + 1> NAMES = {
        "None", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Relic", "Eternal",
    };
    const int number = static_cast<int>(rarity);
    if (number < 0 || number > CARD_RARITY_MAX)
        return std::to_string(number);
    return std::string(NAMES[number]);
}
