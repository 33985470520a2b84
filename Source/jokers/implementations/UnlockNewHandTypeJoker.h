/*
 * Declares a joker with two independent effects: it widens what the evaluator accepts and rewards
 * a chosen set of hand types. All its settings are fixed at construction.
 */
#pragma once

#include <set>

#include "Source/HandType.h"
#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerNoData.h"

// A joker that lets a shorter straight or flush count, and multiplies the straights or flushes.
class UnlockNewHandTypeJoker : public BaseJoker<JokerNoData> {
public:
    UnlockNewHandTypeJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                           std::string nameLocalizationKey, std::string tooltipLocalizationKey,
                           HandType unlockedHandType, std::set<HandType> multipliedHandTypes, float multiplier);

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

private:
    // Handed to the evaluator with each hand, whether or not the multiplier applies.
    const HandType unlockedHandType;
    // Matched against the type the hand finally scored as, not against the types it could also
    // have formed.
    const std::set<HandType> multipliedHandTypes;
    const float multiplier;
};
