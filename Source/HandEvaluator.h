#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Source/CardRarity.h"
#include "Source/HandClassification.h"
#include "Source/HandEvaluatorRules.h"
#include "Source/HandType.h"
#include "Source/Suit.h"
#include "Source/Value.h"

class BaseUpgradeContainer;
class Card;
class DataStoreHand;
class EvaluationResult;

// Classifies the cards of one flip as the rarest poker-style hand they form, picks the cards that
// form it, and scores it. Hand types are tried rarest first; a wildcard counts as each of its suits
// and values, but fills only one place of a straight.
//
// Scores are computed in single precision and converted to BigDecimal from double, so they are
// exact only to single precision.
class HandEvaluator {
public:
    // The most cards one evaluation takes (a hand holds at most seven, plus a joker's card).
    static constexpr std::size_t MAX_CARDS = 64;

    // Evaluates and scores cards (the drawn cards, then a joker's card if any) under the live
    // store's ascension unlocks. dataStoreHand may be null; it is only read for its joker, which
    // the result copies. extraHandTypesToCheck may hold Straight4, Straight3, Flush4 or Flush3.
    // No cards give HandType::None. Throws std::runtime_error("How?") when no card carries any
    // value, and std::length_error for more than MAX_CARDS cards.
    static std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& cards,
                                                          const DataStoreHand* dataStoreHand,
                                                          const std::set<HandType>& extraHandTypesToCheck = {});
    // The same under a given ascension store (null: no unlocks) and game time.
    static std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& cards,
                                                          const DataStoreHand* dataStoreHand,
                                                          const std::set<HandType>& extraHandTypesToCheck,
                                                          const BaseUpgradeContainer* ascensionUpgrades,
                                                          double elapsedGameTime);
    // The ladder alone, without scoring. Null entries carry no suit or value. Throws as EvaluateHand.
    static HandClassification Classify(const std::vector<std::shared_ptr<const Card>>& cards,
                                       const HandEvaluatorRules& rules);

    // The localized name of a hand type; the 4- and 3-card types share the 5-card names.
    static std::string ToHumanString(HandType handType);

    // 1.0 for Two up to 7.0 for Ace in steps of 0.5, then 10 .. 268 for the glyph values; 0
    // outside the enumeration.
    static float GetValueScore(Value value);
    // The score of the card's last value (0 for no value).
    static float GetValueScore(const Card& card);
    // 1, 2, 3, 4 for the French suits, 33, 66, 132, 264 for the Latin ones; 0 outside the enumeration.
    static float GetSuitScore(Suit suit);
    // The score of the card's last suit (0 for no suit).
    static float GetSuitScore(const Card& card);
    // 1 for None, doubling from 1.5 for Uncommon up to 96 for Eternal; 1 outside the enumeration.
    static float GetRarityMultiplier(CardRarity rarity);
    // (1 / p) * 200 for the hand type's estimated probability p in percent; p is 200 for None,
    // HighCard and numbers outside the enumeration.
    static float GetBaseHandScore(HandType handType);
    // (40 / p) * 100, the part of a score that every hand of the type earns.
    static float GetFlatHandScore(HandType handType);

private:
    static EvaluationResult& FinalizeEvaluationResult(EvaluationResult& evaluationResult,
                                                      const DataStoreHand* dataStoreHand, double elapsedGameTime);
    static float GetEstimatedProbability(HandType handType);
    static float GetMultiplier(const EvaluationResult& evaluationResult);
    static float GetValueScore(const EvaluationResult& evaluationResult);
    static float GetSuitScore(const EvaluationResult& evaluationResult);
};
