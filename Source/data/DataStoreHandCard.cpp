/*
 * Builds card slots and announces card changes and flip starts through events. The constructor
 * alone gives a blank card and null springs; Create adds the springs.
 */
#include "Source/data/DataStoreHandCard.h"

#include <utility>

#include "Source/Card.h"

DataStoreHandCard::DataStoreHandCard() : _card(std::make_shared<const Card>()) {}

std::shared_ptr<DataStoreHandCard> DataStoreHandCard::Create()
{
    auto slot = std::make_shared<DataStoreHandCard>();
    slot->flipSpring = std::make_shared<Spring>(180.0f, 180.0f, SpringConfig::Create(600, 25, 1, 0.1f, 0.1f));
    slot->translateSpring = std::make_shared<Spring>(0.0f, 0.0f, SpringConfig::Create(600, 30, 1, 0.1f, 0.1f));
    return slot;
}

void DataStoreHandCard::card(std::shared_ptr<const Card> value)
{
    // Stored before the event, so a subscriber reading card() sees the new value.
    _card = std::move(value);
    if (OnCardChanged.HasSubscribers()) OnCardChanged.Invoke(_card);
}

void DataStoreHandCard::TriggerFlipBegin()
{
    if (OnCardFlipBegin.HasSubscribers()) OnCardFlipBegin.Invoke();
}
