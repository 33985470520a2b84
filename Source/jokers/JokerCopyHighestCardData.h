#pragma once

#include <memory>

class Card;

// The saved state of the copy joker: the card it will add to the next flip, and the card it
// added to the last one (what its tooltip shows). Either may be absent.
class JokerCopyHighestCardData {
public:
    std::shared_ptr<const Card> copiedCard;
    std::shared_ptr<const Card> currentlyActingAsCard;

    // Compares the cards by contents (absent equals only absent), as a save round trip keeps them.
    bool operator==(const JokerCopyHighestCardData& other) const;
};
