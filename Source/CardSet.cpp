/*
 * Finds members by a linear scan while the set is small, and through a hash index from 16 members
 * on.
 */
#include "Source/CardSet.h"

#include <algorithm>
#include <utility>

bool CardSet::Add(std::shared_ptr<const Card> card)
{
    if (!card || Contains(*card))
        return false;
    cards.push_back(std::move(card));
    // The sixteenth member brings the whole set into the index; after that, each Add inserts just
    // the new card.
    if (cards.size() == INDEX_FROM_SIZE) {
        for (const auto& member : cards)
            index.insert(member.get());
    } else if (cards.size() > INDEX_FROM_SIZE) {
        index.insert(cards.back().get());
    }
    return true;
}

bool CardSet::Contains(const Card& card) const
{
    if (cards.size() >= INDEX_FROM_SIZE)
        return index.count(&card) > 0;
    return std::any_of(cards.begin(), cards.end(),
                       [&card](const std::shared_ptr<const Card>& member) { return member->IsSameCard(card); });
}

