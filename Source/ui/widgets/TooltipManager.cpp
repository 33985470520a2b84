#include "Source/ui/widgets/TooltipManager.h"

#include <algorithm>
#include <cctype>

#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"
#include "Source/CurrencyManager.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/tools/CoroutineHelper.h"
#include "Source/ui/widgets/MButton.h"

namespace {

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void TooltipManager::ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig,
                                 const engine::Rect& anchor, bool isSetNewTooltip,
                                 engine::GameObject* highlightedObject)
{
    if (TooltipManager* manager = instance.Get())
        manager->Show(parent, tooltipConfig, anchor, isSetNewTooltip, highlightedObject);
}

void TooltipManager::ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig,
                                 const engine::GameObject* anchor, bool isSetNewTooltip,
                                 engine::GameObject* highlightedObject)
{
    if (TooltipManager* manager = instance.Get())
        manager->Show(parent, tooltipConfig, manager->AnchorRect(anchor), isSetNewTooltip, highlightedObject);
}

void TooltipManager::HideTooltip(engine::GameObject* parent)
{
    TooltipManager* manager = instance.Get();
    if (!manager) return;
    if (!parent || manager->currentTooltipOwner.Get() == parent) manager->Hide();
}

bool TooltipManager::IsOwner(const engine::GameObject* object)
{
    const TooltipManager* manager = instance.Get();
    return manager && object && manager->currentTooltipOwner.Get() == object;
}

bool TooltipManager::IsOldOwner(const engine::GameObject* object)
{
    const TooltipManager* manager = instance.Get();
    return manager && object && manager->oldTooltipOwner.Get() == object;
}

engine::GameObject* TooltipManager::GetCurrentOwner()
{
    const TooltipManager* manager = instance.Get();
    return manager ? manager->currentTooltipOwner.Get() : nullptr;
}

TooltipManager::Placement TooltipManager::Place(const engine::Rect& anchor, float screenWidth, float screenHeight)
{
    const float half = screenHeight / screenWidth * REFERENCE_WIDTH * 0.5f;
    const float centre = REFERENCE_WIDTH * 0.5f;
    const bool right = (centre - anchor.x) < (anchor.x + anchor.width - centre);
    const bool top = (half - anchor.y) < (anchor.y + anchor.height - half);
    Placement placed;
    placed.pivot = {right ? 1.0f : 0.0f, top ? 1.0f : 0.0f};
    placed.anchoredPosition.x = right ? anchor.x + anchor.width : anchor.x;
    placed.anchoredPosition.y = top ? anchor.y - ANCHOR_GAP : anchor.y + anchor.height + ANCHOR_GAP;
    return placed;
}

std::string TooltipManager::ComposeBody(const TooltipConfig& config)
{
    std::string body = "<size=30>" + config.text + "</size>";
    if (!config.title.empty()) body = "<b><size=45>" + config.title + "</size></b>\n" + body;
    return body;
}

bool TooltipManager::IsShown() const
{
    const engine::GameObject* panel = tooltipRect.Get();
    return panel ? panel->IsActiveSelf() : currentTooltipOwner.IsAlive();
}

bool TooltipManager::IsActionButtonInteractable() const
{
    const MButton* button = tooltipButton.Get();
    return button && button->interactable;
}

void TooltipManager::Awake() { instance = this; }

void TooltipManager::OnDestroy()
{
    if (instance == engine::Ref<TooltipManager>(this)) instance.Reset();
}

engine::Rect TooltipManager::AnchorRect(const engine::GameObject* anchor) const
{
    if (!anchor) return {};
    const glm::vec3 position = anchor->GetTransform().localPosition;
    return {position.x, position.y, 0.0f, 0.0f};
}

glm::vec2 TooltipManager::Measure(const std::string& text) const
{
    return measureText ? measureText(text, TEXT_WIDTH_LIMIT) : glm::vec2(0.0f);
}

void TooltipManager::Show(engine::GameObject* parent, const TooltipConfig& config, const engine::Rect& anchor,
                          bool isSetNewTooltip, engine::GameObject* highlightedObject)
{
    if (currentTooltipOwner.Get() != parent) {
        Managers::VibrationManager::HapticVibrate();
        if (engine::GameObject* owner = currentTooltipOwner.Get()) {
            OnTooltipClosedForOwner.Invoke(owner);
            if (engine::GameObject* highlight = currentHighlightedObject.Get()) highlight->SetActive(false);
            currentTooltipOwner.Reset();
        }
    }
    if (isSetNewTooltip) {
        newTooltip = true;
        ++currentTooltipIndex;
    }

    const std::string body = ComposeBody(config);
    const glm::vec2 bodySize = Measure(body);
    const glm::vec2 subSize = Measure(IsBlank(config.subText) ? std::string() : config.subText);
    const float width = std::max(bodySize.x, subSize.x + SUB_TEXT_ROOM);
    if (engine::TextLabel* text = tooltipText.Get()) text->SetText(body);
    if (engine::TextLabel* sub = tooltipSubText.Get()) {
        sub->GetGameObject()->SetActive(!config.subText.empty());
        sub->SetText(config.subText);
    }

    currentTooltipOwner = parent;
    currentHighlightedObject = highlightedObject;

    useActionButton = config.UseActionButton;
    Price = config.Price;
    if (MButton* button = tooltipButton.Get()) {
        button->onClick.Clear();
        button->GetGameObject()->SetActive(config.UseActionButton);
        const auto action = config.ButtonAction;
        button->onClick.Subscribe([action] {
            if (action) action(1);
        });
        button->onHoldTriggered = [action](int count) {
            if (action) action(count);
        };
    }
    RefreshActionButton();
    if (highlightedObject) highlightedObject->SetActive(true);

    panelSize = {width + PANEL_PADDING.x, bodySize.y + subSize.y + PANEL_PADDING.y};
    const engine::Camera& screen = engine::Camera::Main();
    placement = Place(anchor, static_cast<float>(screen.GetPixelWidth()), static_cast<float>(screen.GetPixelHeight()));
    if (engine::GameObject* panel = tooltipRect.Get()) panel->SetActive(true);
}

void TooltipManager::Hide()
{
    if (engine::GameObject* panel = tooltipRect.Get()) panel->SetActive(false);
    if (engine::GameObject* buttonRect = tooltipButtonRect.Get()) buttonRect->SetActive(false);
    OnTooltipClosedForOwner.Invoke(currentTooltipOwner.Get());
    if (engine::GameObject* highlight = currentHighlightedObject.Get()) highlight->SetActive(false);
    currentHighlightedObject.Reset();
    currentTooltipOwner.Reset();
    oldTooltipOwner.Reset();
}

void TooltipManager::RefreshActionButton()
{
    const bool affordable = CurrencyManager::Get().HasGte(Price);
    if (MButton* button = tooltipButton.Get()) button->interactable = affordable;
    if (engine::GameObject* inactive = tooltipButtonInacticeState.Get()) inactive->SetActive(!affordable);
}

bool TooltipManager::IsPointerOverActionButton() const
{
    if (!tooltipButtonRect.IsAlive() || !actionButtonScreenRect) return false;
    const engine::Rect rect = actionButtonScreenRect();
    const glm::vec2 pointer = engine::Input::GetPointerPosition();
    return pointer.x >= rect.x && pointer.x < rect.x + rect.width && pointer.y >= rect.y &&
           pointer.y < rect.y + rect.height;
}

void TooltipManager::Update()
{
    const bool pressed = engine::Input::IsPrimaryPointerPressed();
    const bool wentDown = pressed && !wasPointerPressed;
    const bool wentUp = !pressed && wasPointerPressed;
    wasPointerPressed = pressed;

    if (wentDown) {
        if (!newTooltip) indexTocheck = currentTooltipIndex;
        if (useActionButton && !IsPointerOverActionButton() && currentTooltipIndex == indexTocheck) Hide();
        newTooltip = false;
    }
    if (wentUp) {
        if (currentTooltipIndex == indexTocheck && !useActionButton) Hide();
        if (currentTooltipOwner.IsAlive()) {
            const engine::Ref<TooltipManager> self(this);
            CoroutineHelper::NextUpdate([self] {
                if (TooltipManager* manager = self.Get()) manager->oldTooltipOwner = manager->currentTooltipOwner;
            });
        }
        newTooltip = false;
    }
    if (useActionButton) {
        updateButtonTick += engine::Time::UnscaledDeltaTime();
        if (updateButtonTick > BUTTON_RECHECK_SECONDS) {
            updateButtonTick = 0.0f;
            RefreshActionButton();
        }
    }
}
