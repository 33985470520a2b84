#pragma once

#include <memory>

#include "Engine/core/Ref.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/environment/props/GlobeController.h"

// The crystal ball: each full turn shows a new random card in the ball, and once the card payout
// upgrade is owned that card's worth multiplies the ball's payout.
class CrystalBallGlobeController : public GlobeController {
public:
    engine::Ref<CardController> cardController;
    std::shared_ptr<const Card> rolledCard;

    // 1 without the upgrade; otherwise the card's rarity, suit and value scores multiplied.
    static float GetCardMultiplier(const Card* card);

protected:
    void EarnMoneyOnMaxRotation(RotatorController& rotator) override;
    void DoMaxRotationEvent(const std::shared_ptr<RotatorController>& rotator) override;
};
