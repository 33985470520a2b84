#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

class CardHandController;
class DataStoreHand;
class ExpeditionButton;
class JokerControllerHandContainer;
class MButton;

// The joker slot, expedition button and deck button of a hand row, on a small canvas at the row's
// left end: selling a joker on a second tap, swapping jokers by dragging them between rows (each
// flies home from the slot it left), beginning and claiming the hand's expeditions, and opening the
// hand's deck.
class HandRowControls : public engine::Component {
public:
    // The group's place in the row, at the left end beside the caption.
    static constexpr glm::vec3 GROUP_POSITION{-12.3f, -3.4f, -0.05f};
    static constexpr float CANVAS_SCALE = 0.0175f;
    static constexpr glm::vec2 JOKER_SIZE{110.0f, 150.0f};
    static constexpr glm::vec2 BUTTON_SIZE{150.0f, 64.0f};
    static constexpr glm::vec3 CARD_PARENT_JOKER_OFFSET{0.0f, 1.4f, 0.0f};

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<CardHandController> row;
    engine::Ref<JokerControllerHandContainer> jokerController;
    engine::Ref<ExpeditionButton> expeditionButton;
    engine::Ref<MButton> viewDeckButton;
    glm::vec3 cardParentJokerOffset = CARD_PARENT_JOKER_OFFSET;

    // Refreshes the slot and the two buttons for the hand.
    void Bind(const std::shared_ptr<DataStoreHand>& hand);
    // Offers to sell the hand's joker.
    void HandleJokerClick();
    // Swaps the two hands' jokers; each flies home from the slot it left at the rows' next bind.
    void HandleJokerSwap(CardHandController* swapWith);

    // Where a row's joker must fly home from at its next bind; a later entry replaces an earlier.
    static void RegisterPendingJokerAnimation(CardHandController* controller, const glm::vec3& worldStartPosition);
    bool TryConsumePendingJokerAnimation(glm::vec3& worldStartPosition);

    // Whether the deck and expedition buttons show, by the upgrades owned.
    static bool IsViewDeckButtonActive();
    static bool IsExpeditionButtonActive();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildViews();

    std::weak_ptr<DataStoreHand> boundHand;
    bool needsBind = true;
    engine::Ref<CardHandController> activationRow;
    engine::EventToken upgradesChanged = 0, dataStoreChanged = 0, shopChanged = 0;
    engine::EventToken jokerClick = 0, jokerDrop = 0, jokerActivation = 0;
};
