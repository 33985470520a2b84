#pragma once

#include "Source/HandType.h"
#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerIncrementalBonusData.h"

// A joker that multiplies one hand type, a little more each time that type comes up, up to a cap.
class IncrementalBonusJoker : public BaseJoker<JokerIncrementalBonusData> {
public:
    IncrementalBonusJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                          std::string nameLocalizationKey, std::string tooltipLocalizationKey,
                          HandType targetHandType, float baseMultiplier, float incrementAmount, int maxIncrements);

    // baseMultiplier + incrementAmount x the triggers counted so far (at most maxIncrements), in
    // single precision; baseMultiplier without a record of this kind.
    float GetCurrentMultiplier(const std::optional<IDataStoreJokerStoredData>& storedData) const;

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

    // A number with at most one decimal, rounded half away from zero: 0.5 -> "0.5", 2 -> "2".
    static std::string FormatOneDecimal(float value);

private:
    const HandType targetHandType;
    const float baseMultiplier;
    const float incrementAmount;
    const int maxIncrements;
};
