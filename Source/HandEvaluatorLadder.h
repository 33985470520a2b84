#pragma once

#include "Source/HandClassification.h"
#include "Source/HandEvaluatorBits.h"
#include "Source/HandEvaluatorRules.h"
#include "Source/HandType.h"

// The evaluation ladder: the hand types tried rarest first (the order of their estimated
// probabilities) on a layout of the hand, which answers the searches. Each layout runs it in its own
// source file, so that its searches are built into the ladder.
class HandEvaluatorLadder {
public:
    // The first type the hand forms, with its cards in found; false when it forms none, which only a
    // hand without any value does. With EXTENDED false the ladder tries the classic ten only, which
    // gives the same for rules that enable no other type, without testing each type's rule.
    template <bool EXTENDED = true, typename Layout>
    static bool Run(const Layout& hand, const HandEvaluatorRules& rules, HandClassification& found)
    {
        const auto is = [&found](HandType handType, bool matched) {
            if (matched)
                found.handType = handType;
            return matched;
        };
        const auto on = [&rules](HandType handType) { return EXTENDED && rules.IsEnabled(handType); };
        // Searches both layouts answer alike; the layout answers the others.
        using hand_evaluator_bits::FindBestMultiCard;
        using hand_evaluator_bits::FindFlush;
        using hand_evaluator_bits::FindFlushOfSize;

        return (on(HandType::SevenOfAKind) && is(HandType::SevenOfAKind, FindBestMultiCard(hand, 7, found))) ||
               (on(HandType::StraightFlush7) &&
                is(HandType::StraightFlush7, hand.FindBestStraightFlush(7, 7, found))) ||
               (on(HandType::SixOfAKind) && is(HandType::SixOfAKind, FindBestMultiCard(hand, 6, found))) ||
               (on(HandType::StraightFlush6) &&
                is(HandType::StraightFlush6, hand.FindBestStraightFlush(6, 6, found))) ||
               is(HandType::RoyalFlush, hand.FindRoyalFlush(rules.MaxValue(), found)) ||
               (on(HandType::FiveOfAKind) && is(HandType::FiveOfAKind, FindBestMultiCard(hand, 5, found))) ||
               (on(HandType::FullerHouse) && is(HandType::FullerHouse, hand.FindBestTwoGroups(4, 3, found))) ||
               (on(HandType::Flush7) && is(HandType::Flush7, FindFlushOfSize(hand, 7, found))) ||
               is(HandType::StraightFlush, hand.FindBestStraightFlush(5, 5, found)) ||
               (on(HandType::Straight7) && is(HandType::Straight7, hand.FindBestStraight(7, found))) ||
               (on(HandType::TwoThreeOfAKinds) &&
                is(HandType::TwoThreeOfAKinds, hand.FindBestTwoGroups(3, 3, found))) ||
               (on(HandType::Flush6) && is(HandType::Flush6, FindFlushOfSize(hand, 6, found))) ||
               (on(HandType::Straight6) && is(HandType::Straight6, hand.FindBestStraight(6, found))) ||
               is(HandType::FourOfAKind, FindBestMultiCard(hand, 4, found)) ||
               (on(HandType::ThreePairs) && is(HandType::ThreePairs, hand.FindBestThreePairs(found))) ||
               is(HandType::Straight, hand.FindBestStraight(5, found)) ||
               (on(HandType::Straight4) && is(HandType::Straight4, hand.FindBestStraight(4, found))) ||
               (on(HandType::Straight3) && is(HandType::Straight3, hand.FindBestStraight(3, found))) ||
               // The 4- and 3-card flushes a joker allows are reported as flushes.
               is(HandType::Flush, FindFlush(hand, on(HandType::Flush4), on(HandType::Flush3), found)) ||
               is(HandType::FullHouse, hand.FindBestMultiPair(3, 2, found)) ||
               is(HandType::ThreeOfAKind, FindBestMultiCard(hand, 3, found)) ||
               is(HandType::TwoPair, hand.FindBestMultiPair(2, 2, found)) ||
               is(HandType::Pair, FindBestMultiCard(hand, 2, found)) ||
               is(HandType::HighCard, FindBestMultiCard(hand, 1, found));
    }
};
