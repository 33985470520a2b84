#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/Springs/Vector3Spring.h"
#include "Source/core/AudioConfig.h"
#include "Source/jokers/IDataStoreJokerStoredData.h"
#include "Source/jokers/JokerType.h"

class CardHandController;
class DataStoreJoker;
class IJoker;
class JokerController;

// The joker slot of a hand row: the hand's joker on a springy pivot that squashes when pressed,
// opens the joker's tooltip, reports a second tap as a click (the row offers to sell), can be
// dragged onto another row (the row swaps the jokers) and spins and swells when the joker triggers.
// While the pointer is over any slot, the board does not start a camera drag.
class JokerControllerHandContainer : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
public:
    static inline bool isHovering = false;

    engine::Ref<JokerController> jokerController;
    engine::Ref<engine::RectTransform> pivot;
    engine::Ref<engine::GameObject> activatePivot;
    std::shared_ptr<SpringConfig> activateSpringConfig = SpringConfig::Create(120, 14, 1, 0.1f, 1e-4f);
    std::shared_ptr<SpringConfig> scaleSpringConfig = SpringConfig::Create(500, 18, 1, 0.1f, 1e-4f);
    std::shared_ptr<SpringConfig> translateSpringConfig = SpringConfig::Create(260, 22, 1, 0.1f, 1e-3f);
    float dragDetectionRadius = 3;
    glm::vec3 dragCameraOffset{0.0f};
    float activationMaxRotation = 720;
    float activationMaxScale = 1.5f;
    engine::Ref<engine::GameObject> activatedObject;
    AudioConfig activateAudioConfig;

    // A tap on a slot whose tooltip was already open.
    engine::Event<> OnClick;
    // The hand row nearest to where the joker was dropped, or null.
    engine::Event<CardHandController*> OnDragStop;

    void Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData, bool instant);
    void Bind(JokerType jokerType, const std::optional<IDataStoreJokerStoredData>& jokerData, bool instant);
    void Bind(const DataStoreJoker& joker, bool instant);
    // Puts the pivot at a world point (in its rest plane) and lets it spring home, so a swapped joker
    // flies from the slot it left.
    void AnimateToHomeFromWorldPosition(const glm::vec3& worldStartPosition);
    void SetActivated(bool isActivated);

    // The joker's tooltip: name, rarity, description, sell price and the tap and drag hints.
    static std::string GetTooltipText(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& data);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool IsDragging() const { return isDragging; }
    bool IsHovered() const { return isHovered; }
    float GetScaleTarget() const { return scaleSpring ? scaleSpring->to : 1.0f; }
    float GetActivation() const { return activateSpring ? activateSpring->Get() : 0.0f; }
    float GetActivationTarget() const { return activateSpring ? activateSpring->to : 0.0f; }
    const IJoker* GetBindedJoker() const { return bindedJoker; }

protected:
    void Start() override { MaybeInitialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MaybeInitialize();
    void SetTargetPosition(const glm::vec3& position, bool instant);
    void UpdateDragTarget(const engine::PointerEventData& eventData, bool first);
    void DropSearch();
    void HandleTooltipClosed(engine::GameObject* owner);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

    std::unique_ptr<Spring> activateSpring, scaleSpring;
    std::unique_ptr<Vector3Spring> translateSpring;
    bool isInitialized = false;
    bool isHovered = false;
    bool isDragging = false;
    const IJoker* bindedJoker = nullptr;
    std::optional<IDataStoreJokerStoredData> dataStoreJokerStoredData;
    glm::vec3 homeLocalPosition{0.0f};
    glm::vec3 dragLocalOffset{0.0f};
    engine::EventToken tooltipClosedToken = 0;
};
