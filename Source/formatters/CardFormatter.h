#pragma once

#include <memory>
#include <vector>

#include "Source/Card.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// A card as [Suit, Value, Rarity, CardPowerType, CardPower]. Every card read is an object of its
// own with lists of its own, as a card built by the game would be.
class CardFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const std::shared_ptr<const Card>& card);
    // Null for nil. Unknown suits and values are dropped from the lists; an unknown rarity or power
    // type becomes None.
    static std::shared_ptr<const Card> Deserialize(MessagePackReader& reader);

    // A list of cards to draw from (a deck, an expedition's offer). Nil entries and cards without
    // any value are dropped: drawing them would leave a hand that cannot be scored.
    static void DeserializeDrawable(MessagePackReader& reader, std::vector<std::shared_ptr<const Card>>& cards,
                                    const char* field);
};
