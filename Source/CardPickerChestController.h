#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/ui/PointerHandlers.h"
#include "Source/CardPickerChestVfxPhase.h"
#include "Source/CardPickerRarityAudioData.h"
#include "Source/CardPickerVaseAnimator.h"
#include "Source/DeckViewerCardContainer.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/upgrades/ExpeditionType.h"

class Card;
class IExpeditionResult;
class RunLambdaOnUpdate;

// Stages an expedition's claim inside the card picker: the chest the player taps open for an
// explore, the fire, acid or vase the picked cards fly into for the other kinds. Presentation only:
// the claim is already in the save when a result animation starts.
class CardPickerChestController : public engine::Component,
                                  public engine::IPointerClickHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    using CardList = std::vector<std::shared_ptr<const Card>>;
    static constexpr const char* FIRST_CHEST_OPENED_KEY = "IsFirstChestOpened";
    // Unscaled seconds before the tap hint shows again while phases remain.
    static constexpr float TUTORIAL_DELAY_SEC = 5;
    static constexpr int PARTICLE_BURST = 40;

    // One tile of the claim and whether it waits at the hidden point.
    struct CardContainerWrapper {
        engine::Ref<DeckViewerCardContainer> cardContainer;
        bool isHidden = true;
        std::shared_ptr<RunLambdaOnUpdate> Lambda;
    };

    float maxRotationToTrigger = -117;
    std::shared_ptr<SpringConfig> rotationSpringConfig = SpringConfig::Create(260, 14, 1, 0.1f, 0.01f);
    std::shared_ptr<SpringConfig> scaleSpringConfig = SpringConfig::Create(400, 16, 1, 0.1f, 1e-4f);
    engine::Ref<engine::GameObject> chestPivot, rotatePivot, cardHiddenPosition;
    engine::Ref<engine::GameObject> chest, fire, acid, vase;
    engine::Ref<engine::ParticleSystem> destroyParticleSystem;
    AudioConfig playOnDestroy, playOnDestroyParticles;
    engine::Ref<DeckViewerCardContainer> mergedCardResult;
    engine::Ref<engine::ParticleSystem> mergeParticleSystem;
    AudioConfig playOnMerge;
    std::vector<CardPickerChestVfxPhase> vfxPhases;
    std::vector<CardPickerRarityAudioData> cardPickerRarityAudioDatas;
    float shakeTimeFactor = 0, reduceShakeIntensitySpeed = 1, maxShakeAngleDeg = 30;
    engine::Ref<engine::ParticleSystem> upgradeParticle, upgradeVaseGlow, vaseChargeVfx;
    // Makes the trail that follows a tile into the vase, under the tile.
    std::function<engine::GameObject*(engine::GameObject& tile)> upgradeCardTrailVfx;
    engine::Ref<CardPickerVaseAnimator> vaseAnimator;
    AudioConfig vaseSuckCard, vasePopCard, vaseUpgrade, vaseCharge;
    engine::Ref<engine::GameObject> tutorialObject;

    void Begin(const std::vector<engine::Ref<DeckViewerCardContainer>>& containedCards,
               std::function<void()> onSelectionChanged, ExpeditionType expeditionType);
    // Plays the kind's result animation; completes when it is over. The picker may close or the
    // tiles go meanwhile: every step checks what it still has.
    static engine::Task<> PlayAnimationOnChosen(engine::Ref<CardPickerChestController> controller,
                                                ExpeditionType expeditionType, CardList chosenCards,
                                                std::shared_ptr<IExpeditionResult> expeditionResult);
    // Steps per tap by the level of FasterExpeditionChestOpen: 1, 2, then 4.
    static int GetNumClicksToRun();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData&) override { isHovered = true; }
    void OnPointerExit(engine::PointerEventData&) override { isHovered = false; }
    void OnPointerDown(engine::PointerEventData&) override { isPressed = true; }
    void OnPointerUp(engine::PointerEventData&) override { isPressed = false; }

    bool IsChestOpen() const { return isChestOpen; }
    int GetPhaseIndex() const { return phaseIndex; }
    float GetTargetRotation() const { return rotationSpring ? rotationSpring->to : 0.0f; }
    float GetRotation() const { return rotationSpring ? rotationSpring->Get() : 0.0f; }
    const std::vector<CardContainerWrapper>& GetContainedCards() const { return containedCards; }

protected:
    void Start() override { MaybeInitialize(); }
    void Update() override;
    void OnDisable() override;

private:
    void MaybeInitialize();
    void UpdateCardPositions(bool isInstant);
    void HandleChestShake();
    void HandleScale();
    void OpenChest();
    void PlayPhase(CardPickerChestVfxPhase& phase);
    void SetPicked(const CardList& chosen, bool hidePicked);
    engine::Routine SetCardsVisible();
    engine::Routine DoOpenAnims();
    static engine::Task<> FlipAndChangeCard(engine::Ref<DeckViewerCardContainer> cardContainer,
                                            std::shared_ptr<const Card> newCardValue);
    static void PlayBurst(const engine::Ref<engine::ParticleSystem>& system, int count = PARTICLE_BURST);

    float timeFromPopupOpen = 0;
    float shakeIntensity = 0;
    int phaseIndex = 0;
    float rotation = 0;
    bool isHovered = false, isPressed = false;
    std::unique_ptr<Spring> scaleSpring, rotationSpring;
    bool isChestOpen = false;
    bool isInitialized = false;
    ExpeditionType expeditionType = ExpeditionType::Explore;
    std::vector<CardContainerWrapper> containedCards;
};
