#include "Source/game/CardHandController.h"

#include "Engine/core/Transform.h"
#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/VfxManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/data/GameTimeManager.h"

void CardHandController::Bind(std::shared_ptr<DataStoreHand> hand)
{
    dataStoreHand = std::move(hand);
    isAutoFlipBought = GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlip);
}

void CardHandController::OnPointerClick()
{
    const std::shared_ptr<GameManager> manager = GameManagerSingleton::GetGameManager();
    if (manager && dataStoreHand) manager->MaybeFlipHand(dataStoreHand, true);
}

void CardHandController::Awake()
{
    for (const CardPowerType type : {CardPowerType::Melee, CardPowerType::Magic, CardPowerType::Ranged})
        powerTypeToTotalDamage.emplace(type, VFXData{});
}

void CardHandController::OnEnable()
{
    const std::shared_ptr<GameManager> manager = GameManagerSingleton::GetGameManager();
    if (!manager) return;
    subscribed = manager;
    flipStartToken = manager->OnHandFlipStart.Subscribe(
        [this](const std::shared_ptr<DataStoreHand>& flipped) { OnHandFlipStart(flipped); });
    flipEndToken = manager->OnHandFlipEnd.Subscribe(
        [this](const std::shared_ptr<DataStoreHand>& flipped, const GameManager::CardList&,
               const std::shared_ptr<EvaluationResult>& newValue, bool isTopHand,
               bool& didPayout) { OnHandFlipEnd(flipped, *newValue, isTopHand, didPayout); });
}

void CardHandController::OnDisable()
{
    if (const std::shared_ptr<GameManager> manager = subscribed.lock()) {
        manager->OnHandFlipStart.Unsubscribe(flipStartToken);
        manager->OnHandFlipEnd.Unsubscribe(flipEndToken);
    }
    subscribed.reset();
}

void CardHandController::OnHandFlipStart(const std::shared_ptr<DataStoreHand>& flipped)
{
    if (flipped != dataStoreHand) return;
    tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
}

void CardHandController::OnHandFlipEnd(const std::shared_ptr<DataStoreHand>& flipped,
                                       const EvaluationResult& newValue, bool isTopHand, bool& didPayout)
{
    if (!dataStoreHand || flipped != dataStoreHand || !IsActiveAndEnabled()) return;
    // Without the effects manager there is no blast to carry the coins; the flip loop pays them.
    VfxManager* vfx = VfxManager::instance.Get();
    if (!vfx || vfx->IsDestroying()) return;

    tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
    if (isTopHand) PlayTopHandVFX();
    const glm::vec3 position = GetTransform().GetPosition();
    vfx->SpawnCoinBlastVfxWithPayout(position, newValue.score, false);
    SumCardDamage(newValue);
    didPayout = true;
}

void CardHandController::SumCardDamage(const EvaluationResult& newValue)
{
    for (auto& [type, data] : powerTypeToTotalDamage) data.dmg = BigDecimal(0);
    const float bonusPercent = static_cast<float>(JokerCharacterManager::GetRuneDamageBonusPercentForHands());
    // Without a window every slot of the hand is a card view of the row, at the row's place.
    const glm::vec3 viewPosition = GetTransform().GetPosition();
    for (const std::shared_ptr<DataStoreHandCard>& slot : dataStoreHand->cards) {
        const std::shared_ptr<const Card>& card = slot->card();
        if (!card || !newValue.involvedCards.Contains(card) || card->CardPower == BigDecimal(0)) continue;
        const float f = (HandEvaluator::GetValueScore(*card) + HandEvaluator::GetSuitScore(*card)) *
                            (bonusPercent / 100.0f) +
                        1.0f;
        const auto entry = powerTypeToTotalDamage.find(card->CardPowerType);
        if (entry == powerTypeToTotalDamage.end()) continue;
        entry->second.spawnPos = viewPosition - glm::vec3(0.0f, 0.0f, 1.0f);
        entry->second.dmg = entry->second.dmg + card->CardPower * BigDecimal(static_cast<double>(f));
    }
}

void CardHandController::PlayTopHandVFX()
{
    GameTimeManager::SlowDownTime(TOP_HAND_SLOW_DOWN_SEC);
}
