#pragma once

#include <cstdint>
#include <set>
#include <span>

#include "Source/HandType.h"
#include "Source/Value.h"

class BaseUpgradeContainer;
enum class UpgradeKey : int;

// What the evaluation ladder may report: the hand types enabled by the ascension unlocks and by a
// joker, and the top value of the royal window (the highest value the deck can hold).
class HandEvaluatorRules {
public:
    // A hand type that stays off until the ascension store owns its upgrade.
    struct AscensionGate {
        HandType handType;
        UpgradeKey key;
    };

    // Every ascension-gated hand type with the upgrade that unlocks it.
    static std::span<const AscensionGate> AscensionGates();
    // The short straights and flushes only a joker can enable.
    static std::span<const HandType> JokerTypes();

    // The classic ten types only, with Ace on top.
    HandEvaluatorRules() = default;

    // The rules of an ascension store (none: no unlocks) and a joker's extra types; of those only
    // Straight4, Straight3, Flush4 and Flush3 count.
    static HandEvaluatorRules FromUpgrades(const BaseUpgradeContainer* ascensionUpgrades,
                                           const std::set<HandType>& extraHandTypesToCheck);

    bool IsEnabled(HandType handType) const
    {
        const auto number = static_cast<std::uint32_t>(handType);
        return number <= HAND_TYPE_MAX && ((enabledTypes >> number) & 1u) != 0;
    }
    // Whether any type beyond the classic ten is enabled.
    bool EnablesExtendedTypes() const { return (enabledTypes & ~CLASSIC_TYPES) != 0; }
    Value MaxValue() const { return maxValue; }

    HandEvaluatorRules& Enable(HandType handType);
    HandEvaluatorRules& SetMaxValue(Value value);

private:
    static constexpr std::uint32_t CLASSIC_TYPES = (1u << 11) - 1;

    std::uint32_t enabledTypes = CLASSIC_TYPES;
    Value maxValue = Value::Ace;
};
