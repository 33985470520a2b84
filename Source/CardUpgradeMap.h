#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Source/Card.h"

// Each picked card of an Upgrade expedition with the card that replaces it, in the order of the picks.
class CardUpgradeMap {
public:
    using Entry = std::pair<std::shared_ptr<const Card>, std::shared_ptr<const Card>>;

    std::vector<Entry> entries;

    void Add(std::shared_ptr<const Card> card, std::shared_ptr<const Card> upgraded)
    {
        entries.emplace_back(std::move(card), std::move(upgraded));
    }

    // The replacement of that very card (the same card object or lists), or null when it has none.
    std::shared_ptr<const Card> Find(const std::shared_ptr<const Card>& card) const
    {
        for (const Entry& entry : entries)
            if (Card::HashEqual{}(entry.first, card)) return entry.second;
        return nullptr;
    }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
};
