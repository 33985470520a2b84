#pragma once

#include "Engine/core/Component.h"

// The screen shown while an ascension is in progress; its confirm button ends the ascension after
// the player has said yes once more.
class AscensionScreenController : public engine::Component {
public:
    // The confirm button: asks, then finishes the ascension or keeps the screen.
    void FinishAscension();
};
