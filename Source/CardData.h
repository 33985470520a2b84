#pragma once

#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "Source/CardPowerType.h"
#include "Source/CardRarity.h"

// The card visuals asset: how suits, values, rarities and power types look. So far it holds what
// card play itself shows: the power-type colours and the rarity names.
class CardData {
public:
    // The colour (RGBA, 0..1) of the first power-type entry of that type; none without an entry,
    // as for None.
    static std::optional<glm::vec4> GetColor(CardPowerType cardPowerType);
    // The rarity's localized name; "" for a number outside the enumeration.
    static std::string RarityToText(CardRarity cardRarity);
};
