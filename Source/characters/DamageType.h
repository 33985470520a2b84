#pragma once

#include <cstdint>

#include "Source/CardPowerType.h"

// What kind of hit lands on the jester; never saved.
enum class DamageType : std::int32_t {
    Melee = 0,
    Ranged = 1,
    Magic = 2,
};

inline constexpr int DAMAGE_TYPE_COUNT = 3;

// The card power that deals this kind of hit: the damage type's number + 1; None for any other number.
inline CardPowerType GetCardPowerTypeForDamageType(DamageType damageType)
{
    switch (damageType) {
    case DamageType::Melee: return CardPowerType::Melee;
    case DamageType::Ranged: return CardPowerType::Ranged;
    case DamageType::Magic: return CardPowerType::Magic;
    }
    return CardPowerType::None;
}
