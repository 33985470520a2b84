/*
 * Holds how cards look and answers every question about it from a few small lists. Build fills the
 * suit, rarity and power type lists with freshly made materials and sprites, and Default keeps the
 * one result the game shares, so a material handed out is the same object for every caller. The
 * look-ups run through one linear search by key; materials, sprites and colours come back null or
 * empty on a miss, so callers must test them. The lists store no display text, only keys that are
 * localized on each call.
 */
#include "Source/CardData.h"

#include <array>
#include <string_view>

#include "Source/localization/LocalizationHelper.h"

namespace {

// The key field is passed as a pointer to member, so one search serves every entry type. The
// result points into the list and stays valid only while that vector is neither changed nor
// destroyed.
template <typename Entry, typename Key>
const Entry* FindEntry(const std::vector<Entry>& list, Key Entry::*keyField, Key key)
{
    for (const Entry& entry : list)
        if (entry.*keyField == key) return &entry;
    return nullptr;
}

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, const engine::Color& face,
                                               const engine::Color& rim)
{
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(CardData::FACE_COLOR, face);
    material->SetColor(CardData::RIM_COLOR, rim);
    return material;
}

// The text is moved into one shared constant string, so copying a Sprite copies a pointer and not
// the text.
CardData::Sprite MakeSprite(std::string name) { return std::make_shared<const std::string>(std::move(name)); }

}  // namespace

CardData CardData::Build()
{
    CardData data;
    // Suits in the colours a player expects: the French ones in a four-colour deck, the Latin ones
    // in the colours of their tarot-style pictures. The glyph follows the prefix in the name.
    struct SuitLook {
        Suit suit;
        const char* glyph;
        engine::Color color;
    };
    const SuitLook suits[] = {
        {Suit::Club, "\u2663", {0.11f, 0.47f, 0.22f, 1.0f}},    {Suit::Heart, "\u2665", {0.84f, 0.13f, 0.20f, 1.0f}},
        {Suit::Diamond, "\u2666", {0.15f, 0.40f, 0.86f, 1.0f}}, {Suit::Spade, "\u2660", {0.10f, 0.10f, 0.15f, 1.0f}},
        {Suit::Baton, "\u269A", {0.55f, 0.32f, 0.12f, 1.0f}},   {Suit::Cup, "\u2615", {0.08f, 0.52f, 0.58f, 1.0f}},
        {Suit::Coin, "\u25C9", {0.80f, 0.58f, 0.04f, 1.0f}},    {Suit::Sword, "\u2694", {0.34f, 0.40f, 0.54f, 1.0f}},
    };
    const engine::Color white(1.0f);
    for (const SuitLook& look : suits) {
        // Halves red, green and blue but keeps alpha, so the outline is a darker, equally opaque
        // shade: the club's 0.11, 0.47, 0.22 becomes 0.055, 0.235, 0.11.
        const engine::Color outline = look.color * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
        // Both materials share the suit's face colour and differ in the rim, white for the base
        // and gold for the wildcard. GetRichGlyph later cuts the glyph back out of the base
        // material's name, so the prefix and glyph must stay joined exactly like this.
        data.suitSprites.push_back({look.suit, look.color, outline,
                                    MakeMaterial(std::string(SUIT_MATERIAL_PREFIX) + look.glyph, look.color, white),
                                    MakeMaterial(std::string(WILDCARD_MATERIAL_PREFIX) + look.glyph, look.color,
                                                 {1.0f, 0.84f, 0.30f, 1.0f})});
    }
    // Cream slabs; the rim tells the rarity, brighter and warmer as it climbs.
    const engine::Color cream(0.98f, 0.95f, 0.87f, 1.0f);
    // The position in this array is the rarity's number, so the order has to follow the
    // enumeration. A new rarity needs a rim here and a key in RarityToText.
    const engine::Color rims[CARD_RARITY_MAX + 1] = {
        {0.78f, 0.73f, 0.64f, 1.0f}, {0.32f, 0.74f, 0.36f, 1.0f}, {0.26f, 0.52f, 0.95f, 1.0f},
        {0.62f, 0.32f, 0.90f, 1.0f}, {0.98f, 0.60f, 0.12f, 1.0f}, {0.90f, 0.20f, 0.32f, 1.0f},
        {0.10f, 0.74f, 0.74f, 1.0f}, {1.00f, 0.86f, 0.36f, 1.0f},
    };
    // Casting the counter relies on the rarities being numbered from 0 to CARD_RARITY_MAX without
    // gaps. Rarity 0 gets the name "CardBackground_0".
    for (int rarity = 0; rarity <= CARD_RARITY_MAX; ++rarity)
        data.raritySprites.push_back(
            {static_cast<CardRarity>(rarity),
             MakeMaterial(BACKGROUND_MATERIAL_PREFIX + std::to_string(rarity), cream, rims[rarity])});
    // CardPowerType::None has no entry on purpose of the look-ups: it yields a null sprite and no
    // colour.
    data.cardPowerTypeSprites = {
        {CardPowerType::Melee, MakeSprite("\u2694"), "CARD_POWER_TYPE_MELEE", {0.87f, 0.27f, 0.20f, 1.0f}},
        {CardPowerType::Ranged, MakeSprite("\u27B6"), "CARD_POWER_TYPE_RANGED", {0.30f, 0.72f, 0.33f, 1.0f}},
        {CardPowerType::Magic, MakeSprite("\u2726"), "CARD_POWER_TYPE_MAGIC", {0.45f, 0.38f, 0.95f, 1.0f}},
    };
    return data;
}

const CardData& CardData::Default()
{
    // A function-local static is built on the first call, once even if several threads arrive
    // together, and does not depend on the initialization order of other globals.
    static const CardData data = Build();
    return data;
}

std::shared_ptr<engine::Material> CardData::GetBackgroundMaterial(CardRarity rarity) const
{
    const RaritySprite* entry = FindEntry(raritySprites, &RaritySprite::rarity, rarity);
    return entry ? entry->bgMaterial : nullptr;
}

std::shared_ptr<engine::Material> CardData::GetBaseMaterial(Suit suit) const
{
    const SuitSprite* entry = FindEntry(suitSprites, &SuitSprite::suit, suit);
    return entry ? entry->baseMaterial : nullptr;
}

std::shared_ptr<engine::Material> CardData::GetWildcardMaterial(Suit suit) const
{
    const SuitSprite* entry = FindEntry(suitSprites, &SuitSprite::suit, suit);
    return entry ? entry->wildcardMaterial : nullptr;
}

std::optional<engine::Color> CardData::GetColor(Suit suit) const
{
    const SuitSprite* entry = FindEntry(suitSprites, &SuitSprite::suit, suit);
    // The optional keeps a missing suit apart from a suit whose colour happens to be black or
    // white.
    return entry ? std::optional<engine::Color>(entry->color) : std::nullopt;
}

std::string CardData::GetRichGlyph(Suit suit) const
{
    const auto material = GetBaseMaterial(suit);
    const std::string prefix = SUIT_MATERIAL_PREFIX;
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. A material under another name gives an empty string instead of a wrongly cut glyph.
    if (!material || material->GetName().rfind(prefix, 0) != 0) return {};
    const std::string glyph = material->GetName().substr(prefix.size());
    const auto color = GetColor(suit);
    return color ? "<color=#" + engine::ColorToHex(*color) + ">" + glyph + "</color>" : glyph;
}

std::optional<engine::Color> CardData::GetOutlineColor(Suit suit) const
{
    const SuitSprite* entry = FindEntry(suitSprites, &SuitSprite::suit, suit);
    return entry ? std::optional<engine::Color>(entry->outlineColor) : std::nullopt;
}

CardData::Sprite CardData::GetCardPowerTypeSprite(CardPowerType cardPowerType) const
{
    const CardPowerTypeSprite* entry = FindEntry(cardPowerTypeSprites, &CardPowerTypeSprite::cardPowerType, cardPowerType);
    return entry ? entry->sprite : nullptr;
}

CardData::Sprite CardData::GetSprite(Value value) const
{
    const ValueSprite* entry = FindEntry(valueSprites, &ValueSprite::value, value);
    return entry ? entry->sprite : nullptr;
}

std::string CardData::GetLocalizedString(CardPowerType cardPowerType) const
{
    const CardPowerTypeSprite* entry = FindEntry(cardPowerTypeSprites, &CardPowerTypeSprite::cardPowerType, cardPowerType);
    // A miss does not return early here: the empty key still goes through the localization helper,
    // which decides the text.
    return LocalizationHelper::GetLocalizedString(entry ? entry->localizationKey : std::string());
}

// Being static, this reads the shared asset and ignores the lists of any other CardData object.
std::optional<engine::Color> CardData::GetColor(CardPowerType cardPowerType)
{
    const auto& list = Default().cardPowerTypeSprites;
    const CardPowerTypeSprite* entry = FindEntry(list, &CardPowerTypeSprite::cardPowerType, cardPowerType);
    return entry ? std::optional<engine::Color>(entry->color) : std::nullopt;
}

std::string CardData::RarityToText(CardRarity cardRarity)
{
    static constexpr std::array<std::string_view, CARD_RARITY_MAX + 1> KEYS = {
        "CARD_RARITY_NONE",      "CARD_RARITY_UNCOMMON", "CARD_RARITY_RARE",  "CARD_RARITY_EPIC",
        "CARD_RARITY_LEGENDARY", "CARD_RARITY_MYTHIC",   "CARD_RARITY_RELIC", "CARD_RARITY_ETERNAL",
    };
    const int number = static_cast<int>(cardRarity);
    // The range is tested before the number indexes KEYS, because an enum cast from an arbitrary
    // integer can hold a value outside the array.
    if (number < 0 || number > CARD_RARITY_MAX)
        return "";
    return LocalizationHelper::GetLocalizedString(std::string(KEYS[number]));
}
