/*
 * Looks the name up in a table indexed by the enumerator's number, so the order of NAMES must
 * follow the values.
 */
#include "Source/CardPowerType.h"

#include <array>
#include <string_view>

std::string ToString(CardPowerType cardPowerType)
{
    static constexpr std::array<std::string_view, CARD_POWER_TYPE_MAX + 1> NAMES = {
        "None", "Melee", "Ranged", "Magic",
    };
    const int number = static_cast<int>(cardPowerType);
    if (number < 0 || number > CARD_POWER_TYPE_MAX)
        return std::to_string(number);
    return std::string(NAMES[number]);
}
