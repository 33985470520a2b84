#pragma once

#include <optional>
#include <string>

#include "Source/CardSet.h"
#include "Source/HandType.h"
#include "Source/jokers/DataStoreJoker.h"
#include "Source/lib/BigDecimal.h"

// One scored flip: the hand type found, the cards that form it, its score and rarity multiplier,
// when it was earned, and the hand's joker as it was when the hand was scored.
class EvaluationResult {
public:
    // The score, times any joker multiplier; once the flip is recorded, the coin payout.
    BigDecimal score;
    HandType handType = HandType::None;
    // The store's elapsed game time when the hand was scored, in seconds.
    double earnedGameTime = 0;
    // The cards that form the hand, in the order the evaluation picked them.
    CardSet involvedCards;
    // The product of the involved cards' rarity multipliers, times any joker multiplier.
    float multiplier = 0;
    // An independent copy of the hand's joker record; absent when no hand was given.
    std::optional<DataStoreJoker> joker;

    // "{EvaluationResult;score=<score>,handType=<name>}".
    std::string ToString() const;
};
