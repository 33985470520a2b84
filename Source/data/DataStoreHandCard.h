#pragma once

#include <memory>

#include "Engine/core/Event.h"
#include "Source/Springs/Spring.h"

class Card;

// One visible card slot of a hand: the card shown, its flip and slide springs and its highlight.
// Never saved.
class DataStoreHandCard {
public:
    DataStoreHandCard();

    // A new slot with its two springs.
    static std::shared_ptr<DataStoreHandCard> Create();

    engine::Event<const std::shared_ptr<const Card>&> OnCardChanged;
    engine::Event<> OnCardFlipBegin;

    const std::shared_ptr<const Card>& card() const { return _card; }
    // Stores the card and tells the views, even when it is the card already shown.
    void card(std::shared_ptr<const Card> value);

    void TriggerFlipBegin();

    std::shared_ptr<Spring> flipSpring;
    std::shared_ptr<Spring> translateSpring;
    bool isHighlighted = false;
    float curRotation = 180;

private:
    std::shared_ptr<const Card> _card;
};
