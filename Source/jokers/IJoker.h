#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/CardRarity.h"
#include "Source/jokers/IDataStoreJokerStoredData.h"
#include "Source/jokers/JokerGeneralType.h"
#include "Source/jokers/JokerType.h"

class Card;
class DataStoreHand;
class EvaluationResult;

// The behaviour of one joker type. One instance per type, shared by every hand: all per-hand state
// lives in the hand's stored record, which the caller passes in.
class IJoker {
public:
    virtual ~IJoker() = default;

    virtual ::JokerType JokerType() const = 0;
    virtual JokerGeneralType GeneralType() const = 0;
    virtual CardRarity Rarity() const = 0;

    // Both accept no record (the shop's offers have none).
    virtual std::string GetLocalizedName(const std::optional<IDataStoreJokerStoredData>& storedData) const = 0;
    virtual std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>& storedData) const = 0;

    // Scores the drawn cards through this joker and updates storedData, the hand's own record.
    // dataStoreHand may be null; it only lets scoring copy the hand's joker into the result.
    // didTrigger is always set: true when the joker changed this flip's outcome.
    virtual std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                           const DataStoreHand* dataStoreHand,
                                                           std::optional<IDataStoreJokerStoredData>& storedData,
                                                           bool& didTrigger) const = 0;

    // A fresh saved state for a newly bought joker of this type.
    virtual IDataStoreJokerStoredData CreateData() const = 0;
};
