#pragma once

#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/Suit.h"

// One row of the deck viewer: where its tiles go and which cards it collects, the cards of one of
// its suits or, for the wildcard row, the cards of more than one suit.
struct DeckViewerRowInfo {
    engine::Ref<engine::GameObject> container;
    std::vector<Suit> suits;
    bool forWildcard = false;
};
