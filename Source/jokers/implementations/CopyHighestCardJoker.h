#pragma once

#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerCopyHighestCardData.h"

// A joker that plays, as an extra card, a copy of the previous flip's highest card one rarity up.
class CopyHighestCardJoker : public BaseJoker<JokerCopyHighestCardData> {
public:
    CopyHighestCardJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                         std::string nameLocalizationKey, std::string tooltipLocalizationKey);

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

    // The first card, in hand order, with the greatest value score; null for a hand without cards.
    static std::shared_ptr<const Card> FindHighestCard(const std::vector<std::shared_ptr<const Card>>& hand);

    // The card with the same suits and values (the very lists), power type and power, one rarity
    // higher, capped at Eternal.
    static std::shared_ptr<const Card> MakeUpgradedCopy(const Card& card);
};
