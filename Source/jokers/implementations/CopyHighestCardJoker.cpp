/*
 * Plays a copy made during the previous flip, then prepares the copy for the next one. The stored
 * record carries both cards between calls: copiedCard is what the next evaluation will play,
 * currentlyActingAsCard is what the latest one played and what the tooltip shows.
 */
#include "Source/jokers/implementations/CopyHighestCardJoker.h"

#include <algorithm>

#include "Source/CardData.h"
#include "Source/DeckViewerCardContainer.h"

CopyHighestCardJoker::CopyHighestCardJoker(::JokerType jokerType, JokerGeneralType generalType,
                                           CardRarity cardRarity, std::string nameLocalizationKey,
                                           std::string tooltipLocalizationKey)
    : BaseJoker(jokerType, generalType, cardRarity, std::move(nameLocalizationKey), std::move(tooltipLocalizationKey))
{
}

std::string CopyHighestCardJoker::GetLocalizedTooltipText(
    const std::optional<IDataStoreJokerStoredData>& storedData) const
{
    const JokerCopyHighestCardData* data = FindData(storedData);
    // Before the first flip there is no record, and after it the played card is still null; both
    // give empty texts.
    const Card* card = data ? data->currentlyActingAsCard.get() : nullptr;
    return LocalizationHelper::GetLocalizedString(
        tooltipLocalizationKey, {{"copiedCard", card ? DeckViewerCardContainer::GetCardTitle(*card) : ""},
                                 {"rarity", card ? CardData::RarityToText(card->Rarity) : ""}});
}

std::shared_ptr<const Card> CopyHighestCardJoker::FindHighestCard(const std::vector<std::shared_ptr<const Card>>& hand)
{
    std::shared_ptr<const Card> highest;
    float highestScore = 0;
    for (const auto& card : hand) {
        if (!card)
            continue;
        const float score = HandEvaluator::GetValueScore(*card);
        // The first card is taken whatever its score, and the strict comparison keeps the earlier
        // card on a tie.
        if (!highest || score > highestScore) {
            highest = card;
            highestScore = score;
        }
    }
    return highest;
}

std::shared_ptr<const Card> CopyHighestCardJoker::MakeUpgradedCopy(const Card& card)
{
    // Clamping keeps the number inside the enum: a card already at CARD_RARITY_MAX stays there.
    const int rarity = std::clamp(static_cast<int>(card.Rarity) + 1, 0, CARD_RARITY_MAX);
    return std::make_shared<const Card>(card.Suit, card.Value, static_cast<CardRarity>(rarity), card.CardPowerType,
                                        card.CardPower);
}

std::shared_ptr<EvaluationResult> CopyHighestCardJoker::EvaluateHand(
    const std::vector<std::shared_ptr<const Card>>& hand, const DataStoreHand* dataStoreHand,
    std::optional<IDataStoreJokerStoredData>& storedData, bool& didTrigger) const
{
    const JokerCopyHighestCardData* previous = FindData(storedData);
    // Held by value: the record is updated below, after the result has copied the joker as it was.
    const std::shared_ptr<const Card> copiedCard = previous ? previous->copiedCard : nullptr;

    std::vector<std::shared_ptr<const Card>> cards;
    cards.reserve(hand.size() + 1);
    cards.insert(cards.end(), hand.begin(), hand.end());
    if (copiedCard)
        cards.push_back(copiedCard);
    auto result = HandEvaluator::EvaluateHand(cards, dataStoreHand);
    // On a flip without a copy the null test fails first, so the joker does not trigger.
    didTrigger = copiedCard && result->involvedCards.Contains(copiedCard);

    JokerCopyHighestCardData& data = GetOrCreateData(storedData);
    data.currentlyActingAsCard = copiedCard;
    // Searches the hand as dealt, not the list with the copy, so a copy is never copied again and
    // its rarity cannot climb flip after flip. If the hand has no card, the old copy stays for the
    // next flip.
    if (const auto highest = FindHighestCard(hand))
        data.copiedCard = MakeUpgradedCopy(*highest);
    return result;
}
