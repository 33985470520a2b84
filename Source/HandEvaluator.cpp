#include "Source/HandEvaluator.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluatorLayout.h"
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
        const HandClassification found =
            Classify(cards, HandEvaluatorRules::FromUpgrades(ascensionUpgrades, extraHandTypesToCheck));
        result->handType = found.handType;
        for (int i = 0; i < found.involvedCount; ++i)
            result->involvedCards.Add(cards[found.involved[i]]);
    }
    FinalizeEvaluationResult(*result, dataStoreHand, elapsedGameTime);
    return result;
}

HandClassification HandEvaluator::Classify(const std::vector<std::shared_ptr<const Card>>& cards,
                                           const HandEvaluatorRules& rules)
{
    HandClassification found;
    if (cards.empty())
        return found;
    const HandEvaluatorLayout hand(cards);
    const auto is = [&found](HandType handType, bool matched) {
        if (matched)
            found.handType = handType;
        return matched;
    };
    const auto on = [&rules](HandType handType) { return rules.IsEnabled(handType); };

    // Rarest first: the order of the estimated probabilities.
    if ((on(HandType::SevenOfAKind) && is(HandType::SevenOfAKind, hand.FindBestMultiCard(7, found))) ||
        (on(HandType::StraightFlush7) && is(HandType::StraightFlush7, hand.FindBestStraightFlush(7, 7, found))) ||
        (on(HandType::SixOfAKind) && is(HandType::SixOfAKind, hand.FindBestMultiCard(6, found))) ||
        (on(HandType::StraightFlush6) && is(HandType::StraightFlush6, hand.FindBestStraightFlush(6, 6, found))) ||
        is(HandType::RoyalFlush, hand.FindRoyalFlush(rules.MaxValue(), found)) ||
        (on(HandType::FiveOfAKind) && is(HandType::FiveOfAKind, hand.FindBestMultiCard(5, found))) ||
        (on(HandType::FullerHouse) && is(HandType::FullerHouse, hand.FindBestTwoGroups(4, 3, found))) ||
        (on(HandType::Flush7) && is(HandType::Flush7, hand.FindFlushOfSize(7, found))) ||
        is(HandType::StraightFlush, hand.FindBestStraightFlush(5, 5, found)) ||
        (on(HandType::Straight7) && is(HandType::Straight7, hand.FindBestStraight(7, found))) ||
        (on(HandType::TwoThreeOfAKinds) && is(HandType::TwoThreeOfAKinds, hand.FindBestTwoGroups(3, 3, found))) ||
        (on(HandType::Flush6) && is(HandType::Flush6, hand.FindFlushOfSize(6, found))) ||
        (on(HandType::Straight6) && is(HandType::Straight6, hand.FindBestStraight(6, found))) ||
        is(HandType::FourOfAKind, hand.FindBestMultiCard(4, found)) ||
        (on(HandType::ThreePairs) && is(HandType::ThreePairs, hand.FindBestThreePairs(found))) ||
        is(HandType::Straight, hand.FindBestStraight(5, found)) ||
        (on(HandType::Straight4) && is(HandType::Straight4, hand.FindBestStraight(4, found))) ||
        (on(HandType::Straight3) && is(HandType::Straight3, hand.FindBestStraight(3, found))) ||
        // The 4- and 3-card flushes a joker allows are reported as flushes.
        is(HandType::Flush, hand.FindFlush(on(HandType::Flush4), on(HandType::Flush3), found)) ||
        is(HandType::FullHouse, hand.FindBestMultiPair(3, 2, found)) ||
        is(HandType::ThreeOfAKind, hand.FindBestMultiCard(3, found)) ||
        is(HandType::TwoPair, hand.FindBestMultiPair(2, 2, found)) ||
        is(HandType::Pair, hand.FindBestMultiCard(2, found)) ||
        is(HandType::HighCard, hand.FindBestMultiCard(1, found)))
        return found;
    throw std::runtime_error("How?");
}

std::string HandEvaluator::ToHumanString(HandType handType)
{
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
    const std::string_view key = number >= 0 && number <= HAND_TYPE_MAX ? KEYS[number] : KEYS[0];
    return LocalizationHelper::GetLocalizedString(std::string(key));
}
