/*
 * Multiplies the score of one target hand type by a factor that grows with each trigger up to a
 * cap. The trigger count lives in the hand's stored data, and both scoring and tooltip derive the
 * factor from it through GetCurrentMultiplier.
 */
#include "Source/jokers/implementations/IncrementalBonusJoker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

// The cap is raised to at least 0 because GetCurrentMultiplier clamps between 0 and the cap, and
// std::clamp requires bounds in that order.
IncrementalBonusJoker::IncrementalBonusJoker(::JokerType jokerType, JokerGeneralType generalType,
                                             CardRarity cardRarity, std::string nameLocalizationKey,
                                             std::string tooltipLocalizationKey, HandType targetHandType,
                                             float baseMultiplier, float incrementAmount, int maxIncrements)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey)),
      targetHandType(targetHandType),
      baseMultiplier(baseMultiplier),
      incrementAmount(incrementAmount),
      maxIncrements(std::max(maxIncrements, 0))
{
}

float IncrementalBonusJoker::GetCurrentMultiplier(const std::optional<IDataStoreJokerStoredData>& storedData) const
{
    const JokerIncrementalBonusData* data = FindData(storedData);
    if (!data)
        return baseMultiplier;
    // A negative count can only come from a damaged save; it counts as no triggers.
    const int increments = std::clamp(data->incrementCount, 0, maxIncrements);
    // With base 0.5 and step 0.5, three counted triggers give 0.5 + 0.5 x 3 = 2.
    return baseMultiplier + incrementAmount * static_cast<float>(increments);
}

std::string IncrementalBonusJoker::FormatOneDecimal(float value)
{
    // Rounds to tenths first so that halves go away from zero: 0.25 becomes 2.5, then 3, and
    // prints as 0.3.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    if (!std::isfinite(tenths))
        return fmt::format("{}", value);
    // A whole number loses its ".0", so 2 prints as "2". A tiny negative such as -0.04 rounds to
    // negative zero, which is why "-0" is caught afterwards.
    std::string text = fmt::format("{:.1f}", tenths / 10.0);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

std::string IncrementalBonusJoker::GetLocalizedTooltipText(
    const std::optional<IDataStoreJokerStoredData>& storedData) const
{
    return LocalizationHelper::GetLocalizedString(tooltipLocalizationKey,
                                                  {{"hand_type", HandEvaluator::ToHumanString(targetHandType)},
                                                   {"currentBonus", GetCurrentMultiplier(storedData)},
                                                   {"multiplier", FormatOneDecimal(baseMultiplier)},
                                                   {"incrementAmount", FormatOneDecimal(incrementAmount)},
                                                   {"maxStacks", maxIncrements}});
}

std::shared_ptr<EvaluationResult> IncrementalBonusJoker::EvaluateHand(
    const std::vector<std::shared_ptr<const Card>>& hand, const DataStoreHand* dataStoreHand,
    std::optional<IDataStoreJokerStoredData>& storedData, bool& didTrigger) const
{
    auto result = HandEvaluator::EvaluateHand(hand, dataStoreHand);
    didTrigger = result->handType == targetHandType;
    // Other hand types return unmultiplied and leave the stored data untouched, so a miss does not
    // reset the count.
    if (!didTrigger)
        return result;
    JokerIncrementalBonusData& data = GetOrCreateData(storedData);
    // Repairs a negative count in the record itself, so that the increment below starts from 0.
    data.incrementCount = std::max(data.incrementCount, 0);
    // The bonus paid is the one earned before this trigger is counted.
    ApplyMultiplier(*result, GetCurrentMultiplier(storedData));
    // Counting stops at the cap. From a fresh record the first trigger pays the base and stores 1,
    // and the second pays base plus one step.
    if (data.incrementCount < maxIncrements)
        ++data.incrementCount;
    return result;
}
