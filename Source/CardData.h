#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Material.h"
#include "Source/CardPowerType.h"
#include "Source/CardRarity.h"
#include "Source/Suit.h"
#include "Source/Value.h"

// The card visuals asset: how suits, values, rarities and power types look. Each look-up takes the
// first entry of its list with the key and gives nothing when none has it. The game shares one
// asset, built at first use; the card faces are drawn from its entries.
class CardData {
public:
    // A picture by name; the view side draws it into a texture at start-up.
    using Sprite = std::shared_ptr<const std::string>;

    struct SuitSprite {
        Suit suit = Suit::Club;
        // The value text's colour.
        engine::Color color{1.0f};
        engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
        // The symbol of a card with one suit, and of a card with several.
        std::shared_ptr<engine::Material> baseMaterial;
        std::shared_ptr<engine::Material> wildcardMaterial;
    };
    struct ValueSprite {
        Value value = Value::Two;
        Sprite sprite;
    };
    struct RaritySprite {
        CardRarity rarity = CardRarity::None;
        std::shared_ptr<engine::Material> bgMaterial;
    };
    struct CardPowerTypeSprite {
        CardPowerType cardPowerType = CardPowerType::None;
        Sprite sprite;
        std::string localizationKey;
        engine::Color color{1.0f};
    };

    // Material colour properties the card faces are drawn from.
    static constexpr const char* FACE_COLOR = "_Color";
    static constexpr const char* RIM_COLOR = "_RimColor";
    // The glyph a suit symbol or power icon shows, kept in the material's or sprite's name.
    static constexpr const char* SUIT_MATERIAL_PREFIX = "Suit_";
    static constexpr const char* WILDCARD_MATERIAL_PREFIX = "SuitWild_";
    static constexpr const char* BACKGROUND_MATERIAL_PREFIX = "CardBackground_";

    std::vector<SuitSprite> suitSprites;
    std::vector<ValueSprite> valueSprites;
    std::vector<RaritySprite> raritySprites;
    std::vector<CardPowerTypeSprite> cardPowerTypeSprites;

    // The game's asset.
    static const CardData& Default();

    std::shared_ptr<engine::Material> GetBackgroundMaterial(CardRarity rarity) const;
    std::shared_ptr<engine::Material> GetBaseMaterial(Suit suit) const;
    std::shared_ptr<engine::Material> GetWildcardMaterial(Suit suit) const;
    std::optional<engine::Color> GetColor(Suit suit) const;
    std::optional<engine::Color> GetOutlineColor(Suit suit) const;
    // The suit's glyph (kept in its material's name) as rich text in the suit's colour; empty for a
    // suit without one.
    std::string GetRichGlyph(Suit suit) const;
    Sprite GetCardPowerTypeSprite(CardPowerType cardPowerType) const;
    Sprite GetSprite(Value value) const;
    // The type's localized name; with no entry, the look-up of an absent key.
    std::string GetLocalizedString(CardPowerType cardPowerType) const;

    // The colour (RGBA, 0..1) of the game asset's first entry for that power type; none without an
    // entry, as for None.
    static std::optional<engine::Color> GetColor(CardPowerType cardPowerType);
    // The rarity's localized name; "" for a number outside the enumeration.
    static std::string RarityToText(CardRarity cardRarity);

private:
    static CardData Build();
};
