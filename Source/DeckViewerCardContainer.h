#pragma once

#include <string>

class Card;

// One card tile of the deck viewer. So far it holds the card's tooltip title, which card play
// shows as well.
class DeckViewerCardContainer {
public:
    // "CARD_TOOLTIP_TITLE" with the card's values (long texts) and suits (names), each listed in
    // the locale's way.
    static std::string GetCardTitle(const Card& card);
};
