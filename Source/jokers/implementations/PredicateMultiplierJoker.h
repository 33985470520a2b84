/*
 * Declares a joker whose condition is supplied as a function, so one class serves many rules that
 * differ only in test and factor. Both are fixed at construction, and scoring keeps no state
 * between hands.
 */
#pragma once

#include <functional>

#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerNoData.h"

// A joker that multiplies a hand whose scored result passes its test.
class PredicateMultiplierJoker : public BaseJoker<JokerNoData> {
public:
    using Predicate = std::function<bool(const EvaluationResult&)>;

    // Throws std::invalid_argument("predicate") when the test is empty.
    PredicateMultiplierJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                             std::string nameLocalizationKey, std::string tooltipLocalizationKey, float multiplier,
                             Predicate predicate);

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;

    // Sets didTrigger to the outcome of the test on each call and leaves storedData untouched.
    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

private:
    const float multiplier;
    // Not empty once the constructor has returned, so EvaluateHand calls it without checking.
    const Predicate predicate;
};
