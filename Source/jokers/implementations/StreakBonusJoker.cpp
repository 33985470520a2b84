/*
 * Compares each scored hand with the type remembered in the joker's record and raises the
 * multiplier to the length of the run. The record is the only state that changes: scoring updates
 * it, while the tooltip reads it through the same multiplier calculation, so both show the same
 * number.
 */
#include "Source/jokers/implementations/StreakBonusJoker.h"

#include <algorithm>
#include <cmath>

// A negative cap becomes 0, because std::clamp needs its upper bound to be no lower than its lower
// one.
StreakBonusJoker::StreakBonusJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                                   std::string nameLocalizationKey, std::string tooltipLocalizationKey,
                                   float multiplier, int maxStreakSize)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey)),
      multiplier(multiplier),
      maxStreakSize(std::max(maxStreakSize, 0))
{
}

int StreakBonusJoker::ClampStreak(int streakSize) const { return std::clamp(streakSize, 0, maxStreakSize); }

float StreakBonusJoker::GetCurrentStreakMultiplier(const std::optional<IDataStoreJokerStoredData>& storedData) const
{
    const JokerStreakData* data = FindData(storedData);
    if (!data)
        return 1.0f;
    // With multiplier 1.5, streaks of 0, 1 and 2 give 1, 1.5 and 2.25.
    return std::pow(multiplier, static_cast<float>(ClampStreak(data->streakSize)));
}

std::string StreakBonusJoker::GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const
{
    return LocalizationHelper::GetLocalizedString(
        tooltipLocalizationKey,
        {{"multiplier", multiplier}, {"currentMultiplier", GetCurrentStreakMultiplier(storedData)}});
}

std::shared_ptr<EvaluationResult> StreakBonusJoker::EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                                 const DataStoreHand* dataStoreHand,
                                                                 std::optional<IDataStoreJokerStoredData>& storedData,
                                                                 bool& didTrigger) const
{
    auto result = HandEvaluator::EvaluateHand(hand, dataStoreHand);
    JokerStreakData& data = GetOrCreateData(storedData);
    // A flip that drew nothing forms no hand, so it can neither start nor extend a streak.
    didTrigger = result->handType != HandType::None && result->handType == data.lastHandType;
    if (!didTrigger) {
        // The first hand of a run counts as 0, so the bonus starts with the second. Storing None
        // after an empty flip also breaks the run.
        data.streakSize = 0;
        data.lastHandType = result->handType;
        return result;
    }
    // Clamped before adding, so with a cap of 3 a saved 99 stays at 3 and a saved -5 becomes 1.
    data.streakSize = std::min(ClampStreak(data.streakSize) + 1, maxStreakSize);
    // Reads the streak back from storedData, so the new size has to be written first.
    ApplyMultiplier(*result, GetCurrentStreakMultiplier(storedData));
    return result;
}
