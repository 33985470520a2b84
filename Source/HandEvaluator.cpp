/*
 * Turns a list of cards into a scored result in two stages: Classify finds the hand type and the
 * positions of the cards that form it, then FinalizeEvaluationResult completes the result. The
 * shorter EvaluateHand only supplies the live store's ascension upgrades and game time to the
 * longer one. ToHumanString stands apart and maps a hand type to its localized name.
 */
#include "Source/HandEvaluator.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluatorLayout.h"
#include "Source/HandEvaluatorPlainLayout.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/localization/LocalizationHelper.h"

std::shared_ptr<EvaluationResult> HandEvaluator::EvaluateHand(const std::vector<std::shared_ptr<const Card>>& cards,
                                                              const DataStoreHand* dataStoreHand,
                                                              const std::set<HandType>& extraHandTypesToCheck)
{
    const DataStore& ds = GlobalDataStore::ds;
    return EvaluateHand(cards, dataStoreHand, extraHandTypesToCheck, &ds.ascensionUpgrades, ds.elapsedGameTime);
}

std::shared_ptr<EvaluationResult> HandEvaluator::EvaluateHand(const std::vector<std::shared_ptr<const Card>>& cards,
                                                              const DataStoreHand* dataStoreHand,
                                                              const std::set<HandType>& extraHandTypesToCheck,
                                                              const BaseUpgradeContainer* ascensionUpgrades,
                                                              double elapsedGameTime)
{
    auto result = std::make_shared<EvaluationResult>();
    if (!cards.empty()) {
        // The unlocks and the extra hand types are first folded into one rules object, so Classify
        // itself needs no access to the store.
        const HandClassification found =
            Classify(cards, HandEvaluatorRules::FromUpgrades(ascensionUpgrades, extraHandTypesToCheck));
        result->handType = found.handType;
        // The positions index the list passed in, so cards must keep its order and length between
        // Classify and this loop.
        for (int i = 0; i < found.involvedCount; ++i)
            result->involvedCards.Add(cards[found.involved[i]]);
    }
    // Runs for an empty list too, with the result still holding its initial hand type and no
    // involved cards.
    FinalizeEvaluationResult(*result, dataStoreHand, elapsedGameTime);
    return result;
}

// The general layout is built only when the plain one declines, because the second operand of the
// condition is not evaluated otherwise. Whichever succeeds has filled found.
HandClassification HandEvaluator::Classify(const std::vector<std::shared_ptr<const Card>>& cards,
                                           const HandEvaluatorRules& rules)
{
    HandClassification found;
    if (cards.empty())
        return found;
    // Nearly every hand is plain; the general layout takes the rest.
    if (HandEvaluatorPlainLayout::TryClassify(cards, rules, found) || HandEvaluatorLayout(cards).Classify(rules, found))
        return found;
    // Reached when neither layout could classify a list that is not empty.
    throw std::runtime_error("How?");
}

std::string HandEvaluator::ToHumanString(HandType handType)
{
    // Indexed by the enumerator's number, so the entries must follow the order of HandType: number
    // 2 yields HANDTYPE_PAIR. A new hand type needs its key at the matching position; a forgotten
    // last entry would compile and leave an empty key.
    static constexpr std::array<std::string_view, HAND_TYPE_MAX + 1> KEYS = {
        "HANDTYPE_INVALID",
        "HANDTYPE_HIGH_CARD",
        "HANDTYPE_PAIR",
        "HANDTYPE_TWO_PAIR",
        "HANDTYPE_THREE_OF_A_KIND",
        "HANDTYPE_STRAIGHT",
        "HANDTYPE_FLUSH",
        "HANDTYPE_FULL_HOUSE",
        "HANDTYPE_FOUR_OF_A_KIND",
        "HANDTYPE_STRAIGHT_FLUSH",
        "HANDTYPE_ROYAL_FLUSH",
        "HANDTYPE_STRAIGHT_6",
        "HANDTYPE_STRAIGHT_7",
        "HANDTYPE_FLUSH_6",
        "HANDTYPE_FLUSH_7",
        "HANDTYPE_FIVE_OF_A_KIND",
        "HANDTYPE_SIX_OF_A_KIND",
        "HANDTYPE_SEVEN_OF_A_KIND",
        "HANDTYPE_STRAIGHT_FLUSH_6",
        "HANDTYPE_STRAIGHT_FLUSH_7",
        "HANDTYPE_THREE_PAIRS",
        "HANDTYPE_TWO_THREE_OF_A_KINDS",
        "HANDTYPE_FULLER_HOUSE",
        "HANDTYPE_STRAIGHT",
        "HANDTYPE_STRAIGHT",
        "HANDTYPE_FLUSH",
        "HANDTYPE_FLUSH",
    };
    const int number = static_cast<int>(handType);
    // Numbers outside the table fall back to the first key instead of reading past the array.
    const std::string_view key = number >= 0 && number <= HAND_TYPE_MAX ? KEYS[number] : KEYS[0];
    return LocalizationHelper::GetLocalizedString(std::string(key));
}
