#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Source/Card.h"

// A set of cards that keeps insertion order, such as a result's involved cards. Two cards are one
// member exactly when Card::HashEqual says so, so two separately built cards with equal contents
// are both kept and a card is always found again by itself. Empty references are never members.
class CardSet {
public:
    CardSet() = default;

    // Adds the card unless it (or an empty reference) is given; true when it was added.
    bool Add(std::shared_ptr<const Card> card);
    // Room for count members, so that filling a set of known size allocates once.
    void Reserve(std::size_t count) { cards.reserve(count); }
    bool Contains(const Card& card) const;
    bool Contains(const std::shared_ptr<const Card>& card) const { return card && Contains(*card); }

    const std::vector<std::shared_ptr<const Card>>& Cards() const { return cards; }
    auto begin() const { return cards.begin(); }
    auto end() const { return cards.end(); }
    std::size_t size() const { return cards.size(); }
    bool empty() const { return cards.empty(); }

private:
    // Up to this many members a scan is faster than hashing; larger sets (read from a save) keep
    // an index so that filling them stays linear.
    static constexpr std::size_t INDEX_FROM_SIZE = 16;

    struct MemberHash {
        std::size_t operator()(const Card* card) const { return card->GetHashCode(); }
    };
    struct SameMember {
        bool operator()(const Card* a, const Card* b) const { return a->IsSameCard(*b); }
    };

    std::vector<std::shared_ptr<const Card>> cards;
    // Points into cards, whose shared references keep the members alive (also in copies).
    std::unordered_set<const Card*, MemberHash, SameMember> index;
};
