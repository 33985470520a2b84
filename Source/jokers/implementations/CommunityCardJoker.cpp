/*
 * Scores a hand with one extra fixed card added and reports a trigger when that card is among the
 * result's involved cards. The joker keeps no stored data, so its outcome depends only on the hand
 * passed in.
 */
#include "Source/jokers/implementations/CommunityCardJoker.h"

#include <stdexcept>

#include "Source/DeckViewerCardContainer.h"

CommunityCardJoker::CommunityCardJoker(::JokerType jokerType, JokerGeneralType generalType, CardRarity cardRarity,
                                       std::string nameLocalizationKey, std::string tooltipLocalizationKey,
                                       std::shared_ptr<const Card> actsAs)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey)),
      actsAs(std::move(actsAs))
{
    // Tests the member through this-> because the parameter of the same name has been moved from
    // and is null by now. The other methods dereference the card unchecked and rely on this.
    if (!this->actsAs)
        throw std::invalid_argument("actsAs");
}

std::string CommunityCardJoker::GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>&) const
{
    return LocalizationHelper::GetLocalizedString(tooltipLocalizationKey,
                                                  {{"card", DeckViewerCardContainer::GetCardTitle(*actsAs)}});
}

std::shared_ptr<EvaluationResult> CommunityCardJoker::EvaluateHand(const std::vector<std::shared_ptr<const Card>>& hand,
                                                                   const DataStoreHand* dataStoreHand,
                                                                   std::optional<IDataStoreJokerStoredData>&,
                                                                   bool& didTrigger) const
{
    // The extra card goes into a copy, so the caller's hand stays as it was.
    std::vector<std::shared_ptr<const Card>> cards;
    cards.reserve(hand.size() + 1);
    cards.insert(cards.end(), hand.begin(), hand.end());
    cards.push_back(actsAs);
    auto result = HandEvaluator::EvaluateHand(cards, dataStoreHand);
    // Looks for the joker's own card object.
    didTrigger = result->involvedCards.Contains(actsAs);
    return result;
}
