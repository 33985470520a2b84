/*
 * Builds the plain deck once, derives unlocked decks from it, and gives cards their two notions of
 * sameness and their text. A derived deck starts as a copy of the shared pointers; each unlock
 * held then replaces the matching cards with new objects and passes the rest through. Suit unlocks
 * run before value unlocks, and both may change the same card. The shared default cards are never
 * altered.
 */
#include "Source/Card.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "Source/CardController.h"
#include "Source/data/BaseUpgradeContainer.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrade.h"

namespace {

// Mixes one more field into a running hash. The shifted seed makes the order of calls matter, so
// the same fields must be fed in the same order each time.
std::size_t Combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Puts the separator between items only; an empty list gives empty text.
template <typename T, typename ToText>
std::string Join(const CardList<T>& items, ToText toText)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += " & ";
        text += toText(items[i]);
    }
    return text;
}

struct SuitUnlock {
    UpgradeKey key;
    Suit oldSuit;
    Suit newSuit;
};

// One upgrade replaces three values, each pair holding the old value and then the new one.
struct ValueUnlock {
    UpgradeKey key;
    std::array<std::pair<Value, Value>, 3> replacements;
};

}  // namespace

Card::Card() = default;

Card::Card(const CardList<::Suit>& suit, const CardList<::Value>& value, CardRarity rarity,
           ::CardPowerType cardPowerType, BigDecimal cardPower)
    : Suit(suit), Value(value), Rarity(rarity), CardPowerType(cardPowerType),
      CardPower(std::move(cardPower))
{
}

const std::vector<std::shared_ptr<const Card>>& Card::DEFAULT_DECK()
{
    // Built on the first call and kept for the program's life, so later calls return the same card
    // objects.
    static const Deck deck = [] {
        Deck cards;
        cards.reserve(52);
        for (::Suit suit : {::Suit::Club, ::Suit::Spade, ::Suit::Heart, ::Suit::Diamond}) {
            cards.push_back(std::make_shared<const Card>(CardList<::Suit>{suit}, CardList<::Value>{::Value::Ace}));
            // Ace was added just before, so the loop stops short of it: 12 values plus the Ace,
            // times four suits, make 52. It relies on Two to Ace having consecutive numbers.
            for (int value = static_cast<int>(::Value::Two); value < static_cast<int>(::Value::Ace); ++value)
                cards.push_back(std::make_shared<const Card>(CardList<::Suit>{suit},
                                                             CardList<::Value>{static_cast<::Value>(value)}));
        }
        return cards;
    }();
    return deck;
}

const std::set<::Suit>& Card::DefaultSuits()
{
    static const std::set<::Suit> suits{::Suit::Club, ::Suit::Diamond, ::Suit::Heart, ::Suit::Spade};
    return suits;
}

const std::set<::Value>& Card::DefaultValues()
{
    static const std::set<::Value> values = [] {
        std::set<::Value> all;
        for (int value = static_cast<int>(::Value::Two); value <= static_cast<int>(::Value::Ace); ++value)
            all.insert(static_cast<::Value>(value));
        return all;
    }();
    return values;
}

std::vector<std::shared_ptr<const Card>> Card::GetInitialDeck()
{
    return GetInitialDeck(&GlobalDataStore::ds.ascensionUpgrades);
}

std::vector<std::shared_ptr<const Card>> Card::GetInitialDeck(const BaseUpgradeContainer* ascensionUpgrades)
{
    // Copies the pointers, not the cards, so the replacements below leave the static deck as it
    // was.
    Deck deck = DEFAULT_DECK();
    if (ascensionUpgrades == nullptr)
        return deck;

    static constexpr SuitUnlock suitUnlocks[] = {
        {UpgradeKey::UnlockSuitBatons, ::Suit::Club, ::Suit::Baton},
        {UpgradeKey::UnlockSuitCups, ::Suit::Heart, ::Suit::Cup},
        {UpgradeKey::UnlockSuitCoins, ::Suit::Diamond, ::Suit::Coin},
        {UpgradeKey::UnlockSuitSwords, ::Suit::Spade, ::Suit::Sword},
    };
    static constexpr ValueUnlock valueUnlocks[] = {
        {UpgradeKey::UnlockValuesSet1,
         {{{::Value::Two, ::Value::Beta}, {::Value::Three, ::Value::Copyright}, {::Value::Four, ::Value::d}}}},
        {UpgradeKey::UnlockValuesSet2,
         {{{::Value::Five, ::Value::D}, {::Value::Six, ::Value::AE}, {::Value::Seven, ::Value::P}}}},
        {UpgradeKey::UnlockValuesSet3,
         {{{::Value::Eight, ::Value::S}, {::Value::Nine, ::Value::Theta}, {::Value::Ten, ::Value::QuestionMark}}}},
    };
    // The passes build on each other: with the batons and first value set unlocked, the Two of
    // Club becomes Two of Baton here and Beta of Baton in the value loop. No replacement is itself
    // replaced by a later entry, so the order of entries does not matter.
    for (const SuitUnlock& unlock : suitUnlocks)
        if (ascensionUpgrades->HasUpgrade(unlock.key))
            deck = UpdateSuit(deck, unlock.oldSuit, unlock.newSuit);
    for (const ValueUnlock& unlock : valueUnlocks)
        if (ascensionUpgrades->HasUpgrade(unlock.key))
            for (const auto& [oldValue, newValue] : unlock.replacements)
                deck = UpdateValue(deck, oldValue, newValue);
    return deck;
}

Card::Deck Card::UpdateSuit(const Deck& cards, ::Suit oldSuit, ::Suit newSuit)
{
    Deck result;
    result.reserve(cards.size());
    for (const auto& card : cards) {
        // Only the first suit is compared, and the new card has just the new suit. It shares the
        // old card's value list but takes the default rarity and power, which loses nothing for
        // the plain cards GetInitialDeck passes in.
        if (!card->Suit.empty() && card->Suit[0] == oldSuit)
            result.push_back(std::make_shared<const Card>(CardList<::Suit>{newSuit}, card->Value));
        else
            result.push_back(card);
    }
    return result;
}

Card::Deck Card::UpdateValue(const Deck& cards, ::Value oldValue, ::Value newValue)
{
    Deck result;
    result.reserve(cards.size());
    for (const auto& card : cards) {
        // The same rule for values: the first one decides, the suit list is shared, and rarity and
        // power return to their defaults.
        if (!card->Value.empty() && card->Value[0] == oldValue)
            result.push_back(std::make_shared<const Card>(card->Suit, CardList<::Value>{newValue}));
        else
            result.push_back(card);
    }
    return result;
}

bool Card::Equals(const Card& other) const
{
    return Suit == other.Suit && Value == other.Value && Rarity == other.Rarity &&
           CardPowerType == other.CardPowerType && CardPower == other.CardPower;
}

bool Card::IsSameCard(const Card& other) const
{
    return Suit.IsSameList(other.Suit) && Value.IsSameList(other.Value) && Rarity == other.Rarity &&
           CardPowerType == other.CardPowerType && CardPower == other.CardPower;
}

std::size_t Card::GetHashCode() const
{
    // The fields hashed are the ones IsSameCard compares. Keep the two in step, since cards that
    // match there must hash alike for a hashed container to find them.
    std::size_t hash = std::hash<std::uint64_t>{}(Suit.Identity());
    hash = Combine(hash, std::hash<std::uint64_t>{}(Value.Identity()));
    hash = Combine(hash, static_cast<std::size_t>(Rarity));
    hash = Combine(hash, static_cast<std::size_t>(CardPowerType));
    return Combine(hash, std::hash<BigDecimal>{}(CardPower));
}

std::string Card::ToString() const
{
    // Values use their full text and suits their localized name, so a wildcard reads like "7 & Ace
    // of Clubs" before the bracketed part when the strings are English.
    return Join(Value, [](::Value value) { return CardController::GetFullText(value); }) + " of " +
           Join(Suit, [](::Suit suit) { return CardController::GetText(suit); }) + "(" + ::ToString(Rarity) +
           ", " + ::ToString(CardPowerType) + ", " + CardPower.ToString() + ")";
}
