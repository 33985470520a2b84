#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Renderer.h"
#include "Source/CardData.h"
#include "Source/CardRarity.h"
#include "Source/Suit.h"
#include "Source/Value.h"

class Card;
class DataStoreHandCard;
class Spring;

// The view of one playing card on the board: its face (background of its rarity, suit symbols,
// value and power), its place on the hand's arc, the turn and lift its hand slot's springs drive,
// and the grow on hover. It also holds the texts of suits and values every screen uses.
class CardController : public engine::Component {
public:
    static constexpr float ellipsisFactor = 0.05f;
    static constexpr int maxHandSize = 7;
    static constexpr float cardSize = 4.4f;
    static constexpr float cardGap = 1.5f;
    static constexpr float cardPosSize = 2 * (cardSize + cardGap);
    static constexpr float handWidth = maxHandSize * cardSize + (maxHandSize - 1) * cardGap;
    // The card's face height and slab thickness, in the same units as its width.
    static constexpr float CARD_HEIGHT = 6.2f;
    static constexpr float CARD_THICKNESS = 0.12f;
    // As many suit symbols as a face has room for.
    static constexpr int SUIT_SYMBOLS = 4;

    // Decorations shown only on cards of one rarity.
    struct CardRarityData {
        CardRarity rarity = CardRarity::None;
        engine::Ref<engine::GameObject> toEnable;
    };

    const CardData* cardData = &CardData::Default();
    engine::Ref<engine::Renderer> backgroundRenderer;
    std::vector<engine::Ref<engine::Renderer>> suitRenderers;
    std::vector<CardRarityData> cardRarityData;
    engine::Ref<engine::GameObject> valueVfx;
    engine::Ref<engine::GameObject> highlightVfx;
    engine::Ref<engine::GameObject> handPosRotatePivot, translatePivot, scalePivot, rotatePivot, flipPivot;

    // The static texts of the card model: a suit's localized name, a value's long text and its
    // short face text; "" for numbers outside the enumerations.
    static std::string GetText(Suit suit);
    static std::string GetFullText(Value value);
    static std::string GetText(Value value);

    // Sets the view up once: the pivots, the face's parts and the hover spring.
    void MaybeInitialize();
    // Shows card; with a slot, follows that slot's springs and card changes; places the view on the
    // arc of a hand of handSize (0: not in a hand).
    void Bind(std::shared_ptr<const Card> card, std::shared_ptr<DataStoreHandCard> dataStoreHandCard, int handIndex,
              int handSize);
    // Sends the hover scale to newScale at once.
    void SetDesiredScale(float newScale);
    // The per-frame step; the owner calls it.
    void Tick();

    void HandleCardChange(const std::shared_ptr<const Card>& card);
    void HandleCardFlip();

    const std::shared_ptr<const Card>& GetBindedCard() const { return bindedCard; }
    const std::shared_ptr<DataStoreHandCard>& GetDataStoreHandCard() const { return dataStoreHandCard; }
    const std::string& GetValueText() const { return valueText; }
    const engine::Color& GetValueTextColor() const { return valueTextColor; }
    const std::string& GetCardPowerText() const { return cardPowerText; }
    float GetCardPowerTextAlpha() const { return cardPowerTextAlpha; }
    const CardData::Sprite& GetCardPowerTypeSprite() const { return cardPowerTypeSprite; }
    bool IsCardPowerTypeRendererEnabled() const { return cardPowerTypeRendererEnabled; }
    float GetHoverScale() const;

    // Every card view enabled now, in the order they were enabled: what the board draws.
    static const std::vector<CardController*>& Active();

    static float GetArrayDistFromCenter(int index, int length);
    static float GetEllipsisPoint(float x, float radius, float ellipsisFactor);
    static glm::vec2 GetNormalOnEllipsis(float x, float radius, float ellipsisFactor);
    static float GetHeightForHandPos(int index, int length);
    static float GetRotationDegForHandPos(int index, int length);
    // The tilt-and-shrink amount of a turn at flipAmount degrees: 0 face up or down, 0.25 on edge.
    static float GetFlipScale(float flipAmount);

protected:
    void Awake() override { MaybeInitialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void RebuildVisuals(const Card& card);
    void UpdateWithCoreData();
    void MaybeHidePowerText(float flipAmount);

    std::shared_ptr<Spring> hoverSpring;
    std::shared_ptr<DataStoreHandCard> dataStoreHandCard;
    int handIndex = 0;
    int handSize = 0;
    std::shared_ptr<const Card> bindedCard;
    bool isInitialized = false;
    bool cachedHighlightVfxState = false;
    bool cachedPowerTextVisible = false;
    engine::EventToken cardChangedToken = 0;
    engine::EventToken cardFlipToken = 0;

    std::string valueText;
    engine::Color valueTextColor{1.0f};
    std::string cardPowerText;
    float cardPowerTextAlpha = 1.0f;
    CardData::Sprite cardPowerTypeSprite;
    bool cardPowerTypeRendererEnabled = false;
};
