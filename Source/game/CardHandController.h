#pragma once

#include <map>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Source/CardPowerType.h"
#include "Source/game/GameManager.h"
#include "Source/lib/BigDecimal.h"

class DataStoreHand;
class EvaluationResult;

// The row of one hand on the board, without a window: a tap flips its hand, and while it is shown it
// turns its hand's flip payouts into coin blasts, so the coins arrive as the particles land.
class CardHandController : public engine::Component {
public:
    // Seconds without a flip of the hand after which the tap hint would show.
    static constexpr float TUTORIAL_ANIMATION_DELAY_SEC = 5;
    // Scaled seconds of half-speed play after a flip that enters the best hands.
    static constexpr float TOP_HAND_SLOW_DOWN_SEC = 1.5f;

    // The effect of one power type in the current flip: where it starts and the damage it carries.
    struct VFXData {
        glm::vec3 spawnPos{0.0f};
        BigDecimal dmg;
    };

    // Binds the row to a hand; the row answers only for that hand.
    void Bind(std::shared_ptr<DataStoreHand> hand);
    const std::shared_ptr<DataStoreHand>& GetHand() const { return dataStoreHand; }

    // A tap on the row: a manual flip of its hand, ignored while the hand is flipping.
    void OnPointerClick();

    float GetTutorialAnimationDelay() const { return tutorialAnimationDelay; }
    const std::map<CardPowerType, VFXData>& GetPowerTypeToTotalDamage() const { return powerTypeToTotalDamage; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHandFlipStart(const std::shared_ptr<DataStoreHand>& flipped);
    void OnHandFlipEnd(const std::shared_ptr<DataStoreHand>& flipped, const EvaluationResult& newValue,
                       bool isTopHand, bool& didPayout);
    // The damage of the involved powered cards, summed per power type.
    void SumCardDamage(const EvaluationResult& newValue);
    void PlayTopHandVFX();

    std::shared_ptr<DataStoreHand> dataStoreHand;
    std::map<CardPowerType, VFXData> powerTypeToTotalDamage;
    float tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
    int isAutoFlipBought = 0;

    // The flip loop subscribed to while shown.
    std::weak_ptr<GameManager> subscribed;
    engine::EventToken flipStartToken = 0;
    engine::EventToken flipEndToken = 0;
};
