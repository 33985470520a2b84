#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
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

// The joker slot, expedition button and deck button of a hand row, in a column on a small canvas at
// the row's left end, with the row's cards fitted between it and the row's upgrade buttons: selling
// a joker on a second tap, swapping jokers by dragging them between rows (each flies home from the
// slot it left), beginning and claiming the hand's expeditions, and opening the hand's deck.
class HandRowControls : public engine::Component {
public:
    // The column's lower-left corner in the row, standing in front of the cards.
    static constexpr glm::vec3 GROUP_POSITION{-12.4f, -2.5f, -0.6f};
    // Row units per canvas unit.
    static constexpr float CANVAS_SCALE = 0.0175f;
    // From the bottom: the joker slot, the deck button, the expedition button. The captions are
    // about 0.8 row units high, as large as the cards' values.
    static constexpr glm::vec2 JOKER_SIZE{110.0f, 150.0f};
    // How far an activated joker grows out of its slot when hovered too (1.5 times 1.1), on each side.
    static constexpr float JOKER_GROWTH = JOKER_SIZE.y * (1.5f * 1.1f - 1.0f) * 0.5f;
    static constexpr glm::vec2 BUTTON_SIZE{240.0f, 76.0f};
    static constexpr float BUTTON_GAP = 10.0f;
    static constexpr float BUTTON_FONT_SIZE = 46.0f;
    // The expedition kinds open to the column's right, over the row's own cards.
    static constexpr glm::vec2 OPTION_SIZE{320.0f, 64.0f};
    static constexpr float OPTION_FONT_SIZE = 38.0f;
    // Room kept between the cards and the column, the row's upgrade buttons or the row's ends.
    static constexpr float CARD_CLEARANCE = 0.3f;

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<CardHandController> row;
    engine::Ref<JokerControllerHandContainer> jokerController;
    engine::Ref<ExpeditionButton> expeditionButton;
    engine::Ref<MButton> viewDeckButton;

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
    // The card parent's x and scale factor that fit a row's shown cards between left and right, in
    // row units: the cards stay centred and full size while they fit.
    static glm::vec2 CardFit(int shownCards, float left, float right);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildViews();
    void FitCards(const DataStoreHand& hand);

    std::weak_ptr<DataStoreHand> boundHand;
    bool needsBind = true;
    engine::Ref<CardHandController> activationRow;
    engine::EventToken upgradesChanged = 0, dataStoreChanged = 0, shopChanged = 0;
    engine::EventToken jokerClick = 0, jokerDrop = 0, jokerActivation = 0;
};
