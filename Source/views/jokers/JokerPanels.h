#pragma once

#include "Engine/core/Scene.h"

class DeckViewerCardContainer;
namespace engine {
class GameObject;
}

// The game scene's joker and expedition screens: each hand row's joker slot, expedition and deck
// buttons, the joker shop's stand opened from the bottom bar, the deck viewer and the card picker
// with its chest, fire, acid and vase, on a canvas under the tooltips and dialogs.
class JokerPanels {
public:
    static constexpr const char* CANVAS_NAME = "JokerPanelsCanvas";
    static constexpr int SHOP_SLOTS = 7;
    static constexpr int DECK_COLUMNS = 14;

    static void Build(engine::Scene& scene);
    // One card tile: a cream face printed with the card's values and suits, a gold mark when picked.
    static DeckViewerCardContainer* MakeTile(engine::GameObject& parent);
};
