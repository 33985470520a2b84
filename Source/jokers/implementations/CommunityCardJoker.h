#pragma once

#include <memory>

#include "Source/Card.h"
#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerNoData.h"

// A joker that lays one fixed card beside every hand; it triggers when that card helps form it.
class CommunityCardJoker : public BaseJoker<JokerNoData> {
public:
    CommunityCardJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                       std::string nameLocalizationKey, std::string tooltipLocalizationKey,
                       std::shared_ptr<const Card> actsAs);

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>& storedData,
                                                   bool& didTrigger) const override;

    const std::shared_ptr<const Card>& ActsAs() const { return actsAs; }

private:
    // One object for the life of the game, so the result's involved cards find it by identity.
    const std::shared_ptr<const Card> actsAs;
};
