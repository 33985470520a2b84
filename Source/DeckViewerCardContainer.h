#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/Springs/Vector3Spring.h"

class Card;
class CardController;
class MButton;

// A card tile of the interface (deck viewer, card picker, statistics): the card flat on a button
// with the card's tooltip, a selection mark, and springs that carry it to its slot, size it and
// flip it face down and up.
class DeckViewerCardContainer : public engine::Component {
public:
    // How long a flip is waited for at most, scaled seconds.
    static constexpr float FLIP_WAIT_LIMIT_SEC = 0.5f;

    engine::Ref<engine::RectTransform> translatePivot;
    engine::Ref<engine::GameObject> flipPivot;
    // Holds the bound card; kept disabled so the board does not draw the tile as one of its cards.
    engine::Ref<CardController> cardController;
    engine::Ref<MButton> button;
    engine::Ref<engine::GameObject> selectedIndicator;
    // The printed face: values and suit symbols.
    engine::Ref<engine::Label> faceText;
    std::shared_ptr<SpringConfig> translateSpringConfig = SpringConfig::Create(220, 22, 1, 0.1f, 0.01f);
    std::shared_ptr<SpringConfig> scaleSpringConfig = SpringConfig::Create(300, 20, 1, 0.1f, 1e-4f);
    std::shared_ptr<SpringConfig> flipSpringConfig = SpringConfig::Create(200, 24, 1, 0.1f, 0.01f);

    bool isSelected = false;

    // "CARD_TOOLTIP_TITLE" with the card's values (long texts) and suits (names), each listed in
    // the locale's way.
    static std::string GetCardTitle(const Card& card);
    // The tooltip's lines: rarity, power type and power when the card has them, then both scores.
    static std::vector<std::string> GetTooltipLines(const Card& card);

    // Shows the card, rebuilds its tooltip and clears the selection.
    void Bind(std::shared_ptr<const Card> card);
    // pos is a world position; only its x and y are followed.
    void SetDesiredTranslatePositionAndScale(const glm::vec3& pos, float scale, bool instant);
    // Turns the tile face up or down by degrees; completes when the turn rests or after half a
    // second of game time. The tile may be destroyed meanwhile: the task then simply completes.
    static engine::Task<> FlipAndSetVisible(engine::Ref<DeckViewerCardContainer> tile, bool isVisible,
                                            float numDegreesToFlip);
    void SetSelected(bool selected);
    void ToggleSelected() { SetSelected(!isSelected); }

    const std::shared_ptr<const Card>& GetBindedCard() const;
    bool IsFaceUp() const;
    float GetCurRotation() const { return curRotation; }
    float GetFlip() const { return flipSpring ? flipSpring->Get() : curRotation; }
    bool IsPowerTextShown() const { return powerTextShown; }
    float GetScale() const { return scaleSpring ? scaleSpring->Get() : 1.0f; }
    glm::vec3 GetTranslate() const { return translateSpring ? translateSpring->Get() : glm::vec3(0.0f); }
    // The flip pivot's depth for a turn of flip degrees: -2 face up or down, -202 edge-on.
    static float FlipDepth(float flip);

protected:
    void Start() override { MaybeInitialize(); }
    void Update() override;

private:
    void MaybeInitialize();

    std::vector<std::string> tooltipPieces;
    std::unique_ptr<Vector3Spring> translateSpring;
    std::unique_ptr<Spring> scaleSpring, flipSpring;
    bool isInitialized = false;
    bool powerTextShown = true;
    float curRotation = 0;
    std::shared_ptr<const Card> boundCard;
    // Whether the tile lies on a screen overlay, looked up once.
    std::optional<int> onOverlay;
};
