#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"
#include "Engine/core/RoutineHandle.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CardController.h"
#include "Source/CardPowerType.h"
#include "Source/core/AudioConfig.h"
#include "Source/game/GameManager.h"
#include "Source/lib/BigDecimal.h"

class DataStoreHand;
class DataStoreJoker;
class EvaluationResult;

// The row of one hand on the board: its cards on an arc, the caption of its last result and its
// earnings line. A tap flips the hand; while the row is shown it turns its hand's flip payouts into a
// coin blast and its powered cards' damage into attacks on the jester, so both arrive as the
// particles land.
class CardHandController : public engine::Component,
                           public engine::IPointerClickHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    // Seconds without a flip of the hand after which the tap hint shows.
    static constexpr float TUTORIAL_ANIMATION_DELAY_SEC = 5;
    // Scaled seconds of half-speed play after a flip that enters the best hands.
    static constexpr float TOP_HAND_SLOW_DOWN_SEC = 1.5f;
    // Game seconds between two cards of a card-scale wave.
    static constexpr float CARD_SCALE_WAVE_STEP_SEC = 0.01f;
    static constexpr float PREFERRED_HEIGHT = 370;
    // The row's area at scale 1, which taps and hover cover.
    static constexpr glm::vec2 ROW_SIZE{25.0f, 9.0f};
    // The card views' spacing and scale inside the row, so seven cards fill its width.
    static constexpr float CARD_PARENT_SCALE = 0.6f;
    // Where the caption sits in the row, below the cards, and its size.
    static constexpr glm::vec2 CAPTION_CENTER{0.0f, -3.55f};
    static constexpr glm::vec2 CAPTION_SIZE{20.0f, 1.6f};

    // The effect of one power type in the current flip: where it starts and the damage it carries.
    struct VFXData {
        glm::vec3 spawnPos{0.0f};
        BigDecimal dmg;
    };

    // The row's card views in hand order; the row shows at most this many cards.
    std::vector<engine::Ref<CardController>> cards;
    engine::Ref<engine::GameObject> cardParent;
    // The caption's place in the world; the coin blast starts at its centre.
    engine::RectTransform handTextRect;
    // While present and shown, taps on the row are ignored.
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::ParticleSystem> topHandVfx;
    AudioConfig topHandAudioConfig;
    engine::Ref<engine::GameObject> tutorialAnimation;

    // Raised when the bound hand's joker changed a flip's outcome, and when its next flip starts.
    engine::Event<bool> OnJokerActivationChanged;

    // Binds the row to a hand and refreshes every part of it.
    void Bind(std::shared_ptr<DataStoreHand> hand);
    const std::shared_ptr<DataStoreHand>& GetHand() const { return dataStoreHand; }
    float GetPreferredHeight() const { return PREFERRED_HEIGHT; }
    // The per-frame refresh: caption and card views.
    void Tick();

    // Pointer handlers: a click flips the hand; the others drive the card-scale wave. The row's
    // collider covers its whole area, so the event system finds it under the pointer.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A tap on the row: a manual flip of its hand, ignored while the hand is flipping.
    void OnPointerClick();

    // The hand's earning rate, as the earnings line shows it.
    BigDecimal GetEarnRatePerSecond() const;
    void MaybeUpdateStats();
    void HandleText();
    void SetCardScale(float scale);

    const std::string& GetHandText() const { return handText; }
    float GetHandTextScale() const { return handTextScale; }
    const glm::vec2& GetHandTextAnchoredPosition() const { return handTextAnchoredPosition; }
    const std::string& GetStatsText() const { return statsText; }
    bool IsStatsTextShown() const { return statsTextShown; }
    bool IsHovered() const { return isHovered; }
    bool IsJokerActivated() const { return jokerActivated; }
    float GetTutorialAnimationDelay() const { return tutorialAnimationDelay; }
    const std::map<CardPowerType, VFXData>& GetPowerTypeToTotalDamage() const { return powerTypeToTotalDamage; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHandFlipStart(const std::shared_ptr<DataStoreHand>& flipped);
    void OnHandFlipEnd(const std::shared_ptr<DataStoreHand>& flipped, const EvaluationResult& newValue,
                       bool isTopHand, bool& didPayout);
    void HandleJokerTrigger(const DataStoreJoker& joker);
    // The damage of the involved powered cards shown by the row, summed per power type.
    void SumCardDamage(const EvaluationResult& newValue);
    void PlayTopHandVFX();
    void PlayTopHandSound();
    void PlaceCardViews(int shown);
    engine::Routine CardScaleWave(std::shared_ptr<bool> cancelled, float scale);
    // The caption's world corners from the row's place.
    void UpdateHandTextRect();
    void SetJokerActivated(bool activated);

    std::shared_ptr<DataStoreHand> dataStoreHand;
    std::map<CardPowerType, VFXData> powerTypeToTotalDamage;
    bool isHovered = false;
    float currentDesiredScale = 1;
    std::shared_ptr<bool> cancellationTokenSource;
    std::shared_ptr<EvaluationResult> previousResult;
    int isAutoFlipBought = 0;
    float tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
    engine::RoutineHandle tutorialCor;
    bool jokerActivated = false;
    // The hand's slot count at the last Bind; the flip loop may fit the slots after it.
    std::size_t boundSlotCount = 0;

    std::string handText;
    float handTextScale = 1;
    glm::vec2 handTextAnchoredPosition{0.0f};
    std::string statsText;
    bool statsTextShown = false;

    // The flip loop subscribed to while shown.
    std::weak_ptr<GameManager> subscribed;
    engine::EventToken flipStartToken = 0;
    engine::EventToken flipEndToken = 0;
    engine::EventToken jokerActivatedToken = 0;
};
