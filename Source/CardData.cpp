#include "Source/CardData.h"

#include <array>
#include <string_view>

#include "Source/localization/LocalizationHelper.h"

namespace {

struct CardPowerTypeEntry {
    CardPowerType cardPowerType;
    glm::vec4 color;
};

const std::array<CardPowerTypeEntry, 3>& CardPowerTypeEntries()
{
    static const std::array<CardPowerTypeEntry, 3> entries = {{
        {CardPowerType::Melee, {0.87f, 0.27f, 0.20f, 1.0f}},
        {CardPowerType::Ranged, {0.30f, 0.72f, 0.33f, 1.0f}},
        {CardPowerType::Magic, {0.45f, 0.38f, 0.95f, 1.0f}},
    }};
    return entries;
}

}  // namespace

std::optional<glm::vec4> CardData::GetColor(CardPowerType cardPowerType)
{
    for (const CardPowerTypeEntry& entry : CardPowerTypeEntries())
        if (entry.cardPowerType == cardPowerType)
            return entry.color;
    return std::nullopt;
}

std::string CardData::RarityToText(CardRarity cardRarity)
{
    static constexpr std::array<std::string_view, CARD_RARITY_MAX + 1> KEYS = {
        "CARD_RARITY_NONE",      "CARD_RARITY_UNCOMMON", "CARD_RARITY_RARE",  "CARD_RARITY_EPIC",
        "CARD_RARITY_LEGENDARY", "CARD_RARITY_MYTHIC",   "CARD_RARITY_RELIC", "CARD_RARITY_ETERNAL",
    };
    const int number = static_cast<int>(cardRarity);
    if (number < 0 || number > CARD_RARITY_MAX)
        return "";
    return LocalizationHelper::GetLocalizedString(std::string(KEYS[number]));
}
