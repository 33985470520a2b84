#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Transform.h"
#include "Engine/ui/TextLabel.h"
#include "Source/Springs/Spring.h"
#include "Source/ui/widgets/MButtonSpriteState.h"
#include "Source/ui/widgets/TooltipConfig.h"

// The game's one button: a click event, a springy press and hover scale, a press animation through
// sprite states, click and hover sounds, a label, icon and badge, a tooltip opened on press, and
// hold-to-repeat that calls back with a count growing as the hold goes on.
class MButton : public engine::Component {
public:
    // The visual states the pointer puts a button in.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The repeat schedule of a hold: intervals start at START_HOLD_ACCELERATION seconds and shrink
    // by the step divisor; the count grows by ACCELERATION_GROWTH per step up to MAX_ACCELERATION.
    static constexpr float START_HOLD_ACCELERATION = 0.5f;
    static constexpr float HOLD_STEP_GROWTH = 0.3f;
    static constexpr float MAX_HOLD_STEP_MULTIPLAYER = 3.0f;
    static constexpr float HOLD_ACCELERATION_MULTIPLAYER = 1.15f;
    static constexpr float MAX_ACCELERATION = 25.0f;
    static constexpr int MAX_HOLD_COUNT = 100;

    engine::Event<> onClick;
    bool interactable = true;

    bool AllowTapAndHold = false;
    bool IsFirstSelected = false;
    engine::Ref<engine::GameObject> highlightedObject;
    float activeScale = 0.0f;
    float hoverScale = 1.0f;
    std::vector<MButtonSpriteState> spriteStates;
    // The scale root; the button's own transform when unset.
    engine::Ref<engine::GameObject> toScale;
    engine::Ref<engine::TextLabel> buttonText;
    engine::Ref<engine::GameObject> buttonIcon;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::TextLabel> badgeText;
    // A per-button tooltip object of the template; removed at creation, tooltips go through the manager.
    engine::Ref<engine::GameObject> tooltip;
    std::function<void(int)> onHoldTriggered;

    std::unique_ptr<engine::Component> Clone() const override;

    void SetText(std::string text);
    const std::string& GetText() const { return label; }
    // Shows the icon object while a sprite is given.
    void SetIcon(std::optional<engine::render::TextureId> sprite);
    std::optional<engine::render::TextureId> GetIcon() const { return icon; }
    // Shows the badge while the text is not empty.
    void SetBadge(const std::string& text);

    // Stores the tooltip shown at the next press; refreshes it at once when this button owns the
    // open tooltip.
    void SetTooltip(const TooltipConfig& tooltipConfig, bool isNewTooltip);
    void SetTooltip(const std::string& tooltipText, bool isNewTooltip);
    const std::optional<TooltipConfig>& GetTooltipConfig() const { return tooltipConfig; }

    // A click by the player: raises onClick when the button is shown and interactable; whether it did.
    bool Click();

    // The pointer's part: the visual state it put the button in, and its primary press and release.
    void OnStateChanged(SelectionState state);
    void OnPointerDown();
    void OnPointerUp();

    bool IsHolding() const { return isHolding; }
    float GetScale() const { return scaleSpring ? scaleSpring->Get() : 1.0f; }
    float GetAnimationPosition() const { return animationSpring ? animationSpring->Get() : 0.0f; }
    // The sprite state shown, or -1 without sprite states.
    int GetSpriteIndex() const { return spriteIndex; }
    // Where the highlight object sits and how tall, from the sprite animation.
    glm::vec2 GetHighlightPosition() const { return highlightPosition; }
    float GetHighlightScaleY() const { return highlightScaleY; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Tooltips show the highlight object only for buttons working with one.
    engine::GameObject* TooltipHighlight() const;
    bool HighlightWaitsInactive() const;
    void PlayClick() const;
    void PlayHover() const;
    void StepSprites(float deltaTime);
    void StepHold(float deltaTime);
    void StopHold();

    std::string label;
    std::optional<engine::render::TextureId> icon;
    std::unique_ptr<Spring> animationSpring;
    std::unique_ptr<Spring> scaleSpring;
    std::optional<TooltipConfig> tooltipConfig;
    SelectionState lastState = SelectionState::Normal;
    int spriteIndex = -1;
    glm::vec2 highlightPosition{0.0f};
    float highlightScaleY = 1.0f;

    float holdDuration = START_HOLD_ACCELERATION;
    float holdStepMultiplayer = 1.0f;
    float holdAcceleration = START_HOLD_ACCELERATION;
    bool isHolding = false;
    float holdTime = 0.0f;
};
