#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "Source/upgrades/ExpeditionState.h"
#include "Source/upgrades/ExpeditionType.h"

class Card;

// A hand's expedition: when it began, what kind it is and the cards it offers once it is over.
class DataStoreExpedition {
public:
    // Not saved: the length of an expedition before any speed-up.
    static constexpr float EXPEDITION_DURATION_SEC = 240;

    // The lowest float, widened: the expedition never began.
    double expeditionStartGameTime = static_cast<double>(std::numeric_limits<float>::lowest());
    // For Explore, newly rolled cards; for the other kinds, the very cards of the hand's deck.
    std::vector<std::shared_ptr<const Card>> expeditionResults;
    ExpeditionType type = ExpeditionType::Explore;

    ExpeditionState GetState() const;
    // The duration at the live store's current upgrade levels.
    float GetExpeditionDurationSec() const;
    // Not clamped: negative once the time is over.
    float GetExpeditionRemainingSec() const;
    // Not clamped: above 1 once the time is over.
    float GetExpeditionElapsedPct() const;
};
