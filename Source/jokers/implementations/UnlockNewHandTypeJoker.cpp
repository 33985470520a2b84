/*
 * Scores the hand with one extra hand type allowed, then multiplies the result if its type is in
 * the joker's set. No record is read or written.
 */
#include "Source/jokers/implementations/UnlockNewHandTypeJoker.h"

UnlockNewHandTypeJoker::UnlockNewHandTypeJoker(::JokerType jokerType, JokerGeneralType generalType,
                                               CardRarity cardRarity, std::string nameLocalizationKey,
                                               std::string tooltipLocalizationKey, HandType unlockedHandType,
                                               std::set<HandType> multipliedHandTypes, float multiplier)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey)),
      unlockedHandType(unlockedHandType),
      multipliedHandTypes(std::move(multipliedHandTypes)),
      multiplier(multiplier)
{
}

std::shared_ptr<EvaluationResult> UnlockNewHandTypeJoker::EvaluateHand(
    const std::vector<std::shared_ptr<const Card>>& hand, const DataStoreHand* dataStoreHand,
    std::optional<IDataStoreJokerStoredData>&, bool& didTrigger) const
{
    // The unlocked type is passed for this evaluation only.
    auto result = HandEvaluator::EvaluateHand(hand, dataStoreHand, {unlockedHandType});
    // The unlocked type earns the multiplier only if the set names it too, as nothing adds it
    // automatically. An empty set never triggers.
    didTrigger = multipliedHandTypes.contains(result->handType);
    // Applied also when not triggered (by 1), so every result takes the same float and decimal steps.
    ApplyMultiplier(*result, didTrigger ? multiplier : 1.0f);
    return result;
}
