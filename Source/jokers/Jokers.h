#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Source/jokers/IJoker.h"
#include "Source/jokers/JokerType.h"

class EvaluationResult;

// The game's jokers: one shared behaviour per joker type, and the tests the multiplier jokers apply.
class Jokers {
public:
    using Entry = std::pair<::JokerType, std::unique_ptr<const IJoker>>;

    // The 52 jokers (not None), built at first use and never changed. The order is fixed (types
    // 1..41, 43..52, then 42): the shop draws from it in this order.
    static const std::vector<Entry>& JOKERS();

    // The joker of an empty slot: plain scoring, never triggers, no texts.
    static const IJoker& NoopJoker();

    // The behaviour of a joker type; the no-op joker for None and for any number not in the table.
    static const IJoker& GetJoker(::JokerType jokerType);

    // The tests of the multiplier jokers. They read only the scored result's score and involved
    // cards, before any joker multiplier.

    // The score's mantissa digits start with three equal digits (111.5, 1110000; not 11 or 1212).
    static bool HasUniformIntegerDigits(const EvaluationResult& result);
    // The whole part of the score is odd.
    static bool HasOddIntegerScore(const EvaluationResult& result);
    // The involved cards' value scores add up to an even whole number (and there is a card).
    static bool HasEvenValueScoreSum(const EvaluationResult& result);
    // The involved cards carry more than x values between them (counting a wildcard's every value).
    static bool HasValueOptionTotalAboveX(const EvaluationResult& result, int x);
    // The same with suits.
    static bool HasSuitOptionTotalAboveX(const EvaluationResult& result, int x);
    // There is an involved card and every one has no rarity.
    static bool AllCardsCommon(const EvaluationResult& result);
    // There is an involved card and every one has a rarity.
    static bool AllCardsAboveCommon(const EvaluationResult& result);
    // At least three involved cards count as a Heart.
    static bool ContainsAtLeastThreeHearts(const EvaluationResult& result);
    // The involved cards together carry at least 4 distinct suits and 13 distinct values.
    static bool ContainsAllSuitsAndvalues(const EvaluationResult& result);
};
