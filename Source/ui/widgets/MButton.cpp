/*
 * Turns pointer input into a visual state and drives sounds, springs, sprites and hold repeats
 * from it. Pointer handlers and Update both call RefreshState, which passes a changed state to
 * OnStateChanged to retarget the springs; Update then advances them and writes the scale and
 * sprites. Awake has to create the springs before state changes take effect. A press also opens
 * the tooltip and may start a hold, which Update repeats until release or disabling.
 */
#include "Source/ui/widgets/MButton.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/ui/widgets/TooltipManager.h"

// Object references, the tooltip and the hold callback are not copied either, so a clone changes
// no caption, icon or image until they are assigned.
MButton::MButton(const MButton& other)
    : engine::Button(other),
      AllowTapAndHold(other.AllowTapAndHold),
      IsFirstSelected(other.IsFirstSelected),
      activeScale(other.activeScale),
      hoverScale(other.hoverScale),
      spriteStates(other.spriteStates),
      label(other.label)
{
}

void MButton::SetText(std::string text)
{
    label = std::move(text);
    if (engine::Label* caption = buttonText.Get()) caption->SetText(label);
}

void MButton::SetIcon(const engine::Sprite* sprite)
{
    engine::Image* image = buttonIcon.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(sprite != nullptr);
    if (sprite) image->SetSprite(*sprite);
}

void MButton::SetBadge(const std::string& text)
{
    if (engine::Label* count = badgeText.Get()) count->SetText(text);
    if (engine::GameObject* object = badge.Get()) object->SetActive(!text.empty());
}

void MButton::SetTooltip(const TooltipConfig& config, bool isNewTooltip)
{
    tooltipConfig = config;
    if (TooltipManager::IsOwner(GetGameObject()))
        TooltipManager::ShowTooltip(GetGameObject(), config, GetComponent<engine::RectTransform>(), isNewTooltip,
                                    TooltipHighlight());
}

void MButton::SetTooltip(const std::string& tooltipText, bool isNewTooltip)
{
    TooltipConfig config;
    config.text = tooltipText;
    SetTooltip(config, isNewTooltip);
}

bool MButton::Click()
{
    if (!IsInteractable() || !IsActiveAndEnabled()) return false;
    Press();
    return true;
}

void MButton::OnPointerEnter(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerEnter(eventData);
    RefreshState();
}

void MButton::OnPointerExit(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerExit(eventData);
    RefreshState();
}

MButton::SelectionState MButton::CurrentState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press dragged off the button counts as Normal until the pointer returns.
    if (IsPressed() && IsHovered()) return SelectionState::Pressed;
    if (IsHovered()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void MButton::RefreshState()
{
    const SelectionState state = CurrentState();
    if (state != lastState) OnStateChanged(state);
}

void MButton::Awake()
{
    animationSpring = std::make_unique<Spring>(0.0f, 0.0f, SpringConfig::Create(400, 40, 1, 0.1f, 0.00001f));
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, SpringConfig::Create(600, 30, 1, 0.1f, 0.00001f));
    if (engine::GameObject* object = tooltip.Get()) object->Destroy();
    tooltip.Reset();
}

engine::GameObject* MButton::TooltipHighlight() const { return IsFirstSelected ? highlightedObject.Get() : nullptr; }

bool MButton::HighlightWaitsInactive() const
{
    const engine::GameObject* highlight = highlightedObject.Get();
    return IsFirstSelected && highlight && !highlight->IsActiveSelf();
}

void MButton::PlayClick() const
{
    AudioManager* audio = AudioManager::instance.Get();
    if (!audio) return;
    AudioConfig click;
    click.audioClip = audio->audioClips.clickSound;
    click.twoD = true;
    AudioManager::PlaySound(click, GetGameObject());
}

void MButton::PlayHover() const
{
    AudioManager* audio = AudioManager::instance.Get();
    if (audio) AudioManager::PlaySound(audio->audioClips.buttonHover, GetGameObject());
}

void MButton::OnStateChanged(SelectionState state)
{
    // Before Awake there are no springs; returning without storing lastState lets a later refresh
    // handle the change.
    if (!scaleSpring) return;
    if (state == SelectionState::Pressed && lastState != SelectionState::Pressed) PlayClick();
    // Going from pressed straight to Normal clicks again, as when a held pointer slides off;
    // releasing over the button gives Highlighted and the hover sound instead.
    if (state == SelectionState::Normal && lastState == SelectionState::Pressed) PlayClick();
    if (state == SelectionState::Highlighted && lastState != SelectionState::Highlighted) PlayHover();
    lastState = state;
    // The state is already stored and its sound played, so only the animation is withheld, and it
    // is not replayed when the highlight turns on.
    if (HighlightWaitsInactive()) return;
    animationSpring->To(state == SelectionState::Pressed ? 1.0f : 0.0f, 0.0f);
    float scale = 1.0f;
    if (state == SelectionState::Pressed) scale = activeScale;
    if (state == SelectionState::Highlighted) scale = hoverScale;
    scaleSpring->To(scale, 0.0f);
}

void MButton::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerDown(eventData);
    RefreshState();
    const engine::GameObject* highlight = highlightedObject.Get();
    // The highlight is tested before ShowTooltip below switches it on, so the press that opens the
    // tooltip starts no hold; a later press with the highlight showing does. AllowTapAndHold skips
    // that condition.
    if (AllowTapAndHold || (IsFirstSelected && highlight && highlight->IsActiveSelf())) {
        holdTime = 0.0f;
        isHolding = true;
        holdAcceleration = START_HOLD_ACCELERATION;
        holdStepMultiplayer = 1.0f;
    }
    if (tooltipConfig && !tooltipConfig->text.empty())
        TooltipManager::ShowTooltip(GetGameObject(), *tooltipConfig, GetComponent<engine::RectTransform>(), true,
                                    TooltipHighlight());
}

void MButton::OnPointerUp(engine::PointerEventData& eventData)
{
    engine::Button::OnPointerUp(eventData);
    RefreshState();
    if (eventData.button == engine::PointerButton::Left) StopHold();
}

void MButton::OnDisable()
{
    engine::Button::OnDisable();
    RefreshState();
    TooltipManager::HideTooltip(GetGameObject());
    StopHold();
}

void MButton::StopHold()
{
    isHolding = false;
    holdTime = 0.0f;
}

void MButton::Update()
{
    // Polling catches changes that send no pointer event, such as the interactable switch.
    RefreshState();
    // Unscaled time keeps buttons moving while the game's time scale is zero.
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    if (animationSpring && !spriteStates.empty()) StepSprites(deltaTime);
    if (scaleSpring) {
        scaleSpring->Tick(deltaTime);
        engine::GameObject* root = toScale.Get() ? toScale.Get() : GetGameObject();
        root->GetTransform().localScale = glm::vec3(scaleSpring->Get());
    }
    if (isHolding) StepHold(deltaTime);
}

void MButton::StepSprites(float deltaTime)
{
    animationSpring->Tick(deltaTime);
    // Buttons with a press animation step their scale twice a frame, which their springs are tuned for.
    scaleSpring->Tick(deltaTime);
    const int count = static_cast<int>(spriteStates.size());
    // With 4 states a spring value of 0.5 picks index 2; 1.0 would give 4 and is clamped to 3, as
    // is any overshoot.
    spriteIndex = std::clamp(static_cast<int>(static_cast<float>(count) * animationSpring->Get()), 0, count - 1);
    const MButtonSpriteState& first = spriteStates.front();
    const MButtonSpriteState& state = spriteStates[static_cast<std::size_t>(spriteIndex)];
    if (engine::Image* image = mainImage.Get()) image->SetSprite(state.mainSprite);
    if (engine::Image* image = maskImage.Get()) image->SetSprite(state.maskSprite);
    if (engine::RectTransform* pivot = maskPivot.Get()) pivot->anchoredPosition = state.maskOffset;
    if (engine::RectTransform* highlight = highlightedObjectRT.Get()) {
        // Half the mask's travel: offsets of 10 at rest and 4 now put the highlight at 7.
        highlight->anchoredPosition = first.maskOffset - 0.5f * (first.maskOffset - state.maskOffset);
        highlight->GetTransform().localScale.y = state.highlightScale.y;
    }
}

void MButton::StepHold(float deltaTime)
{
    holdTime += deltaTime;
    // holdDuration is a divisor below, so zero or less ends the step here.
    if (holdTime <= holdDuration || holdDuration <= 0.0f) return;
    // From the starting values, 0.5 s with acceleration 0.5, count equals holdTime, so the first
    // repeat comes just after 1 s, not 0.5 s.
    const float count = holdTime * holdAcceleration / holdDuration;
    if (count <= 1.0f) return;
    if (onHoldTriggered) {
        // The cap is applied before the cast because converting a float beyond int's range is
        // undefined; fractions are dropped, so 1.9 reports 1.
        const int whole = std::isfinite(count) ? static_cast<int>(std::min(count, static_cast<float>(MAX_HOLD_COUNT))) : 0;
        try {
            onHoldTriggered(whole);
        } catch (...) {
            // A failing repeat action must not end the hold.
        }
    }
    holdStepMultiplayer = std::clamp(holdStepMultiplayer + HOLD_STEP_GROWTH, 1.0f, MAX_HOLD_STEP_MULTIPLAYER);
    // The interval just used is subtracted before the next is computed. From the starting values
    // the first step leaves about 0.5 s on the clock and shortens the interval to 0.5 / 1.3, about
    // 0.38 s; the divisor's cap of 3 stops it near 0.17 s.
    holdTime -= holdDuration;
    holdDuration = START_HOLD_ACCELERATION / holdStepMultiplayer;
    holdAcceleration = std::clamp(holdAcceleration * HOLD_ACCELERATION_MULTIPLAYER, 0.0f, MAX_ACCELERATION);
}
