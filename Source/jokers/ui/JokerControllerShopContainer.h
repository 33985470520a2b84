/*
 * Declares the component that ties a borrowed joker, a scale spring and a tooltip subscription
 * together for one shop slot. JokerShopController binds it and listens to its OnClick to start the
 * purchase.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/jokers/IDataStoreJokerStoredData.h"
#include "Source/jokers/JokerType.h"

class IJoker;
class JokerController;

// One offer of the joker shop: the joker card, which opens a tooltip with the joker's description,
// its price and a buy button.
class JokerControllerShopContainer : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IPointerExitHandler {
public:
    engine::Ref<JokerController> jokerController;
    engine::Ref<engine::RectTransform> scalePivot;
    // Read when the spring is created, so a different config has to be set before the first Start,
    // Update or pointer event.
    std::shared_ptr<SpringConfig> scaleSpringConfig = SpringConfig::Create(500, 18, 1, 0.1f, 1e-4f);

    // The buy button of its tooltip was used.
    engine::Event<> OnClick;

    void Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData);
    void Bind(JokerType jokerType, const std::optional<IDataStoreJokerStoredData>& jokerData);

    // The offer's tooltip: name, rarity, description and purchase cost.
    std::string GetOfferText();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A click on the card itself buys nothing; OnClick is raised from the tooltip's button.
    void OnPointerClick(engine::PointerEventData&) override {}
    // Leaving the card does not end the hovered state; the tooltip's closing does.
    void OnPointerExit(engine::PointerEventData&) override {}

    // True from the press that opens the tooltip until a close event arrives, not while a pointer
    // merely rests on the card.
    bool IsHovered() const { return isHovered; }
    // The value the spring is heading for, not the scale currently drawn; 1.0 before the spring
    // exists.
    float GetScaleTarget() const { return scaleSpring ? scaleSpring->to : 1.0f; }
    const IJoker* GetBindedJoker() const { return bindedJoker; }

protected:
    void Start() override { MaybeInitialize(); }
    void Update() override;
    void OnDisable() override;

private:
    void MaybeInitialize();
    void HandleTooltipClosed();

    std::unique_ptr<Spring> scaleSpring;
    bool isInitialized = false;
    bool isHovered = false;
    const IJoker* bindedJoker = nullptr;
    std::optional<IDataStoreJokerStoredData> dataStoreJokerStoredData;
    std::vector<std::string> tooltipPieces;
    // Zero means that no close subscription is held.
    engine::EventToken tooltipClosedToken = 0;
};
