#include "Source/DeckViewerCardContainer.h"

#include <vector>

#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/localization/LocalizationHelper.h"

std::string DeckViewerCardContainer::GetCardTitle(const Card& card)
{
    std::vector<std::string> values;
    values.reserve(card.Value.size());
    for (Value value : card.Value)
        values.push_back(CardController::GetFullText(value));
    std::vector<std::string> suits;
    suits.reserve(card.Suit.size());
    for (Suit suit : card.Suit)
        suits.push_back(CardController::GetText(suit));
    return LocalizationHelper::GetLocalizedString(
        "CARD_TOOLTIP_TITLE",
        {{"values", LocalizationHelper::Listify(values)}, {"suits", LocalizationHelper::Listify(suits)}});
}
