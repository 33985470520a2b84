#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Source/CardList.h"
#include "Source/CardPowerType.h"
#include "Source/CardRarity.h"
#include "Source/Suit.h"
#include "Source/Value.h"
#include "Source/lib/BigDecimal.h"

class BaseUpgradeContainer;

// A playing card: the suits and values it counts as (more than one of either makes a wildcard),
// its rarity, and an optional power that hurts the jester.
//
// Cards never change once built. Decks, results and views hold std::shared_ptr<const Card>, and a
// card built from another may share that card's suit or value list (see CardList).
//
// Equality and hashing differ on purpose. == compares contents (suits and values in order, rarity,
// power type, power), which is what list searches (find, remove, index of) use. The hash is built
// from the identities of the two lists, the rarity, the power type and the power, so two
// separately built cards with equal contents are two members of a hashed container (two such cards
// drawn together make a pair), while a card is always found again by itself. A standard hashed
// container needs an equality that agrees with its hash, and == does not; so hashed containers of
// cards use Card::Hash together with Card::HashEqual (IsSameCard: same lists, equal rest),
// and there is deliberately no std::hash<Card> that would pair the hash with ==.
class Card {
public:
    struct Hash {
        std::size_t operator()(const Card& card) const { return card.GetHashCode(); }
        std::size_t operator()(const std::shared_ptr<const Card>& card) const
        {
            return card ? card->GetHashCode() : 0;
        }
    };
    struct HashEqual {
        bool operator()(const Card& a, const Card& b) const { return a.IsSameCard(b); }
        bool operator()(const std::shared_ptr<const Card>& a, const std::shared_ptr<const Card>& b) const
        {
            return a == b || (a && b && a->IsSameCard(*b));
        }
    };

    CardList<::Suit> Suit;
    CardList<::Value> Value;
    CardRarity Rarity = CardRarity::None;
    ::CardPowerType CardPowerType = ::CardPowerType::None;
    BigDecimal CardPower;

    // The blank card: two new empty lists, no rarity, no power. It is shown but never scored.
    Card();
    Card(const CardList<::Suit>& suit, const CardList<::Value>& value, CardRarity rarity = CardRarity::None,
         ::CardPowerType cardPowerType = ::CardPowerType::None, BigDecimal cardPower = 0);

    // The 52 plain cards every new hand starts with: Club, Spade, Heart, Diamond, each from Ace,
    // then Two up to King.
    static const std::vector<std::shared_ptr<const Card>>& DEFAULT_DECK();
    static const std::set<::Suit>& DefaultSuits();
    static const std::set<::Value>& DefaultValues();

    // The default deck reshaped by the ascension unlocks of the live store.
    static std::vector<std::shared_ptr<const Card>> GetInitialDeck();
    // The same for a given ascension store; none gives the plain default deck. Cards that no
    // unlock touches are the default deck's own objects.
    static std::vector<std::shared_ptr<const Card>> GetInitialDeck(const BaseUpgradeContainer* ascensionUpgrades);

    // Equal contents.
    bool Equals(const Card& other) const;
    friend bool operator==(const Card& a, const Card& b) { return a.Equals(b); }
    // Whether a hashed container takes the two for one member: the same suit and value list
    // objects, and equal rarity, power type and power. Implies Equals.
    bool IsSameCard(const Card& other) const;
    std::size_t GetHashCode() const;
    // "<values> of <suits>(<rarity>, <power type>, <power>)", e.g. "Ace of Clubs(None, None, 0E0)".
    std::string ToString() const;

private:
    using Deck = std::vector<std::shared_ptr<const Card>>;
    static Deck UpdateSuit(const Deck& cards, ::Suit oldSuit, ::Suit newSuit);
    static Deck UpdateValue(const Deck& cards, ::Value oldValue, ::Value newValue);
};
