/*
 * Replaces the globe's full-turn event with a card roll and scales the payout by that card.
 * GlobeController::Update runs the event before the payout, so the card just shown is the one that
 * counts.
 */
#include "Source/environment/props/CrystalBallGlobeController.h"

#include "Source/ExpeditionManager.h"
#include "Source/HandEvaluator.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/props/PayoutObjectHelper.h"
#include "Source/upgrades/Upgrade.h"

float CrystalBallGlobeController::GetCardMultiplier(const Card* card) {
    if (!card || GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::CrystalBallCardPayout) <= 0) return 1.0f;
    return HandEvaluator::GetRarityMultiplier(card->Rarity) * HandEvaluator::GetSuitScore(*card) *
           HandEvaluator::GetValueScore(*card);
}

void CrystalBallGlobeController::EarnMoneyOnMaxRotation(RotatorController& rotator) {
    PayoutObjectHelper::MaybeTriggerPayout(rotator.payoutObject, GetCardMultiplier(rolledCard.get()));
}

void CrystalBallGlobeController::DoMaxRotationEvent(const std::shared_ptr<RotatorController>& rotator) {
    if (!rotator->canRotate) return;
    rolledCard = ExpeditionManager::RollCard();
    if (CardController* view = cardController.Get()) view->Bind(rolledCard, nullptr, 0, 0);
    // Unlike the base class, nothing is awaited here, so the count restarts at once; otherwise the
    // next frame would roll and pay again.
    rotator->currentRotationSinceLastTrigger = 0.0f;
    rotator->canRotate = true;
}
