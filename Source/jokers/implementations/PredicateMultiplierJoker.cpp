/*
 * Scores a hand in the ordinary way, asks a caller-supplied test about the result, and scales that
 * result if the test agrees. The stored record is ignored, so a hand's outcome does not depend on
 * earlier hands.
 */
#include "Source/jokers/implementations/PredicateMultiplierJoker.h"

#include <stdexcept>

PredicateMultiplierJoker::PredicateMultiplierJoker(::JokerType jokerType, JokerGeneralType generalType,
                                                   CardRarity cardRarity, std::string nameLocalizationKey,
                                                   std::string tooltipLocalizationKey, float multiplier,
                                                   Predicate predicate)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey)),
      multiplier(multiplier),
      predicate(std::move(predicate))
{
    // Looks at the member, since the parameter of the same name has been moved from. Without this
    // check an empty function would throw only when the first hand is scored.
    if (!this->predicate)
        throw std::invalid_argument("predicate");
}

std::string PredicateMultiplierJoker::GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>&) const
{
    return LocalizationHelper::GetLocalizedString(tooltipLocalizationKey, {{"multiplier", multiplier}});
}

std::shared_ptr<EvaluationResult> PredicateMultiplierJoker::EvaluateHand(
    const std::vector<std::shared_ptr<const Card>>& hand, const DataStoreHand* dataStoreHand,
    std::optional<IDataStoreJokerStoredData>&, bool& didTrigger) const
{
    auto result = HandEvaluator::EvaluateHand(hand, dataStoreHand);
    // The test sees the result before the multiplier changes it.
    didTrigger = predicate(*result);
    if (didTrigger)
        ApplyMultiplier(*result, multiplier);
    return result;
}
