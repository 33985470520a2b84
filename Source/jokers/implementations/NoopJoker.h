#pragma once

#include "Source/jokers/BaseJoker.h"
#include "Source/jokers/JokerNoData.h"

// The joker of an empty slot: plain scoring that never triggers, with no name and no tooltip.
class NoopJoker : public BaseJoker<JokerNoData> {
public:
    NoopJoker();

    std::string GetLocalizedName(const std::optional<IDataStoreJokerStoredData>& storedData) const override;
    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const override;
};
