/*
 * Builds the rule set that the evaluation ladder consults. FromUpgrades starts from the default
 * rules, turns on types found in the two tables and then raises the top value, passing each change
 * through Enable or SetMaxValue. Both setters check their argument before writing, so a call that
 * throws leaves the rules as they were, and both return the object so that calls can be chained.
 */
#include "Source/HandEvaluatorRules.h"

#include <stdexcept>

#include "Source/data/BaseUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr HandEvaluatorRules::AscensionGate ASCENSION_GATES[] = {
    {HandType::Straight6, UpgradeKey::UnlockStraight6},
    {HandType::Straight7, UpgradeKey::UnlockStraight7},
    {HandType::Flush6, UpgradeKey::UnlockFlush6},
    {HandType::Flush7, UpgradeKey::UnlockFlush7},
    {HandType::FiveOfAKind, UpgradeKey::UnlockFiveOfAKind},
    {HandType::SixOfAKind, UpgradeKey::UnlockSixOfAKind},
    {HandType::SevenOfAKind, UpgradeKey::UnlockSevenOfAKind},
    {HandType::StraightFlush6, UpgradeKey::UnlockStraightFlush6},
    {HandType::StraightFlush7, UpgradeKey::UnlockStraightFlush7},
    {HandType::ThreePairs, UpgradeKey::UnlockThreePairs},
    {HandType::TwoThreeOfAKinds, UpgradeKey::UnlockTwoThreeOfAKinds},
    {HandType::FullerHouse, UpgradeKey::UnlockFullerHouse},
};

constexpr HandType JOKER_TYPES[] = {HandType::Straight4, HandType::Straight3, HandType::Flush4, HandType::Flush3};

}  // namespace

std::span<const HandEvaluatorRules::AscensionGate> HandEvaluatorRules::AscensionGates() { return ASCENSION_GATES; }

std::span<const HandType> HandEvaluatorRules::JokerTypes() { return JOKER_TYPES; }

HandEvaluatorRules HandEvaluatorRules::FromUpgrades(const BaseUpgradeContainer* ascensionUpgrades,
                                                    const std::set<HandType>& extraHandTypesToCheck)
{
    HandEvaluatorRules rules;
    // Walking the table rather than the caller's set makes other types in that set drop out:
    // FiveOfAKind passed here enables nothing.
    for (HandType handType : JOKER_TYPES)
        if (extraHandTypesToCheck.count(handType) > 0)
            rules.Enable(handType);
    // The joker types are already in by now, so they count even without an ascension store.
    if (ascensionUpgrades == nullptr)
        return rules;

    for (const AscensionGate& gate : ASCENSION_GATES)
        if (ascensionUpgrades->HasUpgrade(gate.key))
            rules.Enable(gate.handType);
    // The highest set is asked for first, so a store owning both set 1 and set 3 gets
    // QuestionMark, not d.
    if (ascensionUpgrades->HasUpgrade(UpgradeKey::UnlockValuesSet3))
        rules.SetMaxValue(Value::QuestionMark);
    else if (ascensionUpgrades->HasUpgrade(UpgradeKey::UnlockValuesSet2))
        rules.SetMaxValue(Value::P);
    else if (ascensionUpgrades->HasUpgrade(UpgradeKey::UnlockValuesSet1))
        rules.SetMaxValue(Value::d);
    return rules;
}

HandEvaluatorRules& HandEvaluatorRules::Enable(HandType handType)
{
    // The unsigned cast turns a negative number into a huge one, so a single comparison refuses
    // both ends and keeps the shift below 32 bits.
    const auto number = static_cast<std::uint32_t>(handType);
    if (number > HAND_TYPE_MAX)
        throw std::invalid_argument("HandEvaluatorRules: no such hand type " + ToString(handType));
    enabledTypes |= 1u << number;
    return *this;
}

HandEvaluatorRules& HandEvaluatorRules::SetMaxValue(Value value)
{
    // The royal window is the five values up to this one.
    const int number = static_cast<int>(value);
    if (number < static_cast<int>(Value::Six) || number > VALUE_MAX)
        throw std::invalid_argument("HandEvaluatorRules: the top value must be Six to QuestionMark");
    maxValue = value;
    return *this;
}
