#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/text/Sprite.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Springs/Spring.h"
#include "Source/ui/widgets/MButtonSpriteState.h"
#include "Source/ui/widgets/TooltipConfig.h"

// The game's one button: the toolkit's button with a springy press and hover scale, a press
// animation through sprite states, click and hover sounds, a label, icon and badge, a tooltip
// opened on press, and hold-to-repeat that calls back with a count growing as the hold goes on.
class MButton : public engine::Button {
public:
    // The visual states the pointer puts a button in.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The repeat schedule of a hold: intervals start at START_HOLD_ACCELERATION seconds and shrink
    // by the step divisor; the count grows by HOLD_ACCELERATION_MULTIPLAYER per step up to
    // MAX_ACCELERATION.
    static constexpr float START_HOLD_ACCELERATION = 0.5f;
    static constexpr float HOLD_STEP_GROWTH = 0.3f;
    static constexpr float MAX_HOLD_STEP_MULTIPLAYER = 3.0f;
    static constexpr float HOLD_ACCELERATION_MULTIPLAYER = 1.15f;
    static constexpr float MAX_ACCELERATION = 25.0f;
    static constexpr int MAX_HOLD_COUNT = 100;

    bool AllowTapAndHold = false;
    bool IsFirstSelected = false;
    engine::Ref<engine::GameObject> highlightedObject;
    engine::Ref<engine::RectTransform> highlightedObjectRT;
    float activeScale = 0.0f;
    float hoverScale = 1.0f;
    std::vector<MButtonSpriteState> spriteStates;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::RectTransform> maskPivot;
    // The scale root; the button's own object when unset.
    engine::Ref<engine::GameObject> toScale;
    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Image> buttonIcon;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Label> badgeText;
    engine::Ref<engine::Image> buttonBackgroundImage;
    // A per-button tooltip object of the template; removed at creation, tooltips go through the manager.
    engine::Ref<engine::GameObject> tooltip;
    std::function<void(int)> onHoldTriggered;

    MButton() = default;
    // A copy takes the settings, not the listeners, springs or hold of the original.
    MButton(const MButton& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MButton>(*this); }

    void SetText(std::string text);
    const std::string& GetText() const { return label; }
    // Shows the icon while a sprite is given.
    void SetIcon(const engine::Sprite* sprite);
    // Shows the badge while the text is not empty.
    void SetBadge(const std::string& text);

    // Stores the tooltip shown at the next press; refreshes it at once when this button owns the
    // open tooltip.
    void SetTooltip(const TooltipConfig& tooltipConfig, bool isNewTooltip);
    void SetTooltip(const std::string& tooltipText, bool isNewTooltip);
    const std::optional<TooltipConfig>& GetTooltipConfig() const { return tooltipConfig; }

    // A click as the pointer gives it: raises onClick when the button is shown and interactable;
    // whether it did.
    bool Click();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The visual state the pointer and the interactable switch put the button in.
    SelectionState CurrentState() const;
    // Plays the sounds of a change of visual state and retargets the springs.
    void OnStateChanged(SelectionState state);

    bool IsHolding() const { return isHolding; }
    float GetScale() const { return scaleSpring ? scaleSpring->Get() : 1.0f; }
    // The sprite state shown, or -1 without sprite states.
    int GetSpriteIndex() const { return spriteIndex; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Tooltips show the highlight object only for buttons working with one.
    engine::GameObject* TooltipHighlight() const;
    bool HighlightWaitsInactive() const;
    void RefreshState();
    void PlayClick() const;
    void PlayHover() const;
    void StepSprites(float deltaTime);
    void StepHold(float deltaTime);
    void StopHold();

    std::string label;
    std::unique_ptr<Spring> animationSpring;
    std::unique_ptr<Spring> scaleSpring;
    std::optional<TooltipConfig> tooltipConfig;
    SelectionState lastState = SelectionState::Normal;
    int spriteIndex = -1;

    float holdDuration = START_HOLD_ACCELERATION;
    float holdStepMultiplayer = 1.0f;
    float holdAcceleration = START_HOLD_ACCELERATION;
    bool isHolding = false;
    float holdTime = 0.0f;
};
