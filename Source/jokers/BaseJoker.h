#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <spdlog/spdlog.h>

#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/jokers/IJoker.h"
#include "Source/lib/BigDecimal.h"
#include "Source/localization/LocalizationHelper.h"

// The common part of every joker kind: its identity, its two text keys and plain scoring.
// T is the record kind the joker keeps in the hand's stored state.
template <typename T>
class BaseJoker : public IJoker {
public:
    BaseJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
              std::string nameLocalizationKey, std::string tooltipLocalizationKey)
        : jokerType(jokerType),
          generalType(generalType),
          cardRarity(cardRarity),
          nameLocalizationKey(std::move(nameLocalizationKey)),
          tooltipLocalizationKey(std::move(tooltipLocalizationKey))
    {
    }

    ::JokerType JokerType() const override { return jokerType; }
    JokerGeneralType GeneralType() const override { return generalType; }
    CardRarity Rarity() const override { return cardRarity; }

    std::string GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>&) const override
    {
        return LocalizationHelper::GetLocalizedString(tooltipLocalizationKey);
    }

    std::string GetLocalizedName(const std::optional<IDataStoreJokerStoredData>&) const override
    {
        return LocalizationHelper::GetLocalizedString(nameLocalizationKey);
    }

    std::shared_ptr<EvaluationResult> EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                   const DataStoreHand* dataStoreHand,
                                                   std::optional<IDataStoreJokerStoredData>&,
                                                   bool& didTrigger) const override
    {
        didTrigger = false;
        return HandEvaluator::EvaluateHand(hand, dataStoreHand);
    }

    IDataStoreJokerStoredData CreateData() const override { return T{}; }

protected:
    const ::JokerType jokerType;
    const JokerGeneralType generalType;
    const CardRarity cardRarity;
    const std::string nameLocalizationKey;
    const std::string tooltipLocalizationKey;

    // This kind's record in storedData, or null when there is none or it is of another kind.
    static const T* FindData(const std::optional<IDataStoreJokerStoredData>& storedData)
    {
        return storedData ? std::get_if<T>(&*storedData) : nullptr;
    }

    // This kind's record in storedData. A missing or foreign record (an unreadable save, a
    // record that does not belong to this joker) is replaced by a fresh one, so the joker keeps
    // counting from now on instead of forgetting its state on every flip.
    T& GetOrCreateData(std::optional<IDataStoreJokerStoredData>& storedData) const
    {
        if (T* data = storedData ? std::get_if<T>(&*storedData) : nullptr)
            return *data;
        spdlog::warn("Joker {} has no saved state of its kind; starting it afresh",
                     static_cast<int>(jokerType));
        return std::get<T>(storedData.emplace(T{}));
    }

    // Multiplies the result's multiplier (in single precision) and its score by m.
    static void ApplyMultiplier(EvaluationResult& result, float m)
    {
        result.multiplier = result.multiplier * m;
        result.score = result.score * BigDecimal(static_cast<double>(m));
    }
};
