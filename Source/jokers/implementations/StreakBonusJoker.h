#pragma once

#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerStreakData.h"

// A joker that multiplies hands of the same type in a row, more with every repeat up to a cap.
class StreakBonusJoker : public BaseJoker<JokerStreakData> {
public:
    StreakBonusJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                     std::string nameLocalizationKey, std::string tooltipLocalizationKey, float multiplier,
                     int maxStreakSize);

    // multiplier ^ streakSize in single precision; 1 without a streak record.
    float GetCurrentStreakMultiplier(const std::optional<IDataStoreJokerStoredData>& storedData) const;

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

private:
    const float multiplier;
    const int maxStreakSize;

    // A saved streak outside 0..maxStreakSize (a damaged save) counts as the nearest bound.
    int ClampStreak(int streakSize) const;
};
