/*
 * Keeps one tooltip panel that belongs to the object it was opened for. The static calls forward
 * to the live instance, where Show replaces the owner, texts, action and highlight, measures the
 * text and places the panel beside its anchor. Update then watches the pointer and compares a
 * counter of openings with the value noted at a press, which tells a tap that opened the tooltip
 * from one that should close it. While an action button is in use, Update also rechecks the price.
 */
#include "Source/ui/widgets/TooltipManager.h"

#include <algorithm>
#include <cctype>

#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"
#include "Source/CurrencyManager.h"
#include "Source/extensions/RectTransformExtensions.h"
#include "Source/helpers/UIRectHelper.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/tools/CoroutineHelper.h"
#include "Source/ui/widgets/MButton.h"

namespace {

// An empty string counts as blank. The unsigned char parameter matters, since isspace is undefined
// for negative values other than EOF.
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
                                 const engine::RectTransform* anchor, bool isSetNewTooltip,
                                 engine::GameObject* highlightedObject)
{
    if (TooltipManager* manager = instance.Get())
        manager->Show(parent, tooltipConfig, manager->AnchorRect(anchor), isSetNewTooltip, highlightedObject);
}

void TooltipManager::ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig,
                                 const engine::GameObject* anchor)
{
    ShowTooltip(parent, tooltipConfig, anchor ? anchor->GetComponent<engine::RectTransform>() : nullptr, true, nullptr);
}

void TooltipManager::HideTooltip(engine::GameObject* parent)
{
    TooltipManager* manager = instance.Get();
    if (!manager) return;
    // A null parent closes whichever tooltip is open; otherwise only the owner can close its own.
    if (!parent || manager->currentTooltipOwner.Get() == parent) manager->Hide();
}

bool TooltipManager::IsOwner(const engine::GameObject* object)
{
    const TooltipManager* manager = instance.Get();
    // The null test keeps a null object from matching the empty owner of a closed tooltip.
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

TooltipManager::Placement TooltipManager::Place(const engine::Rect& anchor, float canvasWidth, float canvasHeight)
{
    const float half = canvasHeight * 0.5f;
    const float centre = canvasWidth * 0.5f;
    // Compares how far the anchor reaches to either side of the centre; a tie counts as left or
    // bottom. On a 1000 wide canvas an anchor from 700 to 800 gives -200 < 300, so the panel's
    // right edge sits at 800 and it extends inward. Vertically, an anchor in the upper half gets
    // the panel below it.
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
    const engine::RectTransform* panel = tooltipRect.Get();
    return panel ? panel->GetGameObject()->IsActiveSelf() : currentTooltipOwner.IsAlive();
}

bool TooltipManager::IsActionButtonInteractable() const
{
    const MButton* button = tooltipButton.Get();
    return button && button->IsInteractable();
}

// A newer manager takes over the role; OnDestroy of the older one then leaves instance alone.
void TooltipManager::Awake() { instance = this; }

void TooltipManager::OnDestroy()
{
    if (instance == engine::Ref<TooltipManager>(this)) instance.Reset();
}

engine::Rect TooltipManager::AnchorRect(const engine::RectTransform* anchor) const
{
    if (!anchor) return {};
    const engine::GameObject& self = *GetGameObject();
    // The render mode decides which conversion brings the anchor into the units that Place
    // compares with the canvas size.
    const engine::Canvas* anchorCanvas = anchor->GetGameObject()->GetComponentInParent<engine::Canvas>(true);
    if (!anchorCanvas)
        return UIRectHelper::NormalizeForCanvas(self, RectTransformExtensions::GetScreenRect(*anchor, engine::Camera::Main()));
    if (anchorCanvas->renderMode == engine::CanvasRenderMode::WorldSpace)
        return UIRectHelper::NormalizedWorldToScreenRect(self, RectTransformExtensions::GetWorldRect(*anchor));
    if (anchorCanvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera) return UIRectHelper::GetRect(*anchor, true);
    return UIRectHelper::NormalizeForCanvas(self, UIRectHelper::GetRect(*anchor, true));
}

glm::vec2 TooltipManager::Measure(engine::Label& label, const std::string& text)
{
    label.SetText(text);
    if (text.empty()) return glm::vec2(0.0f);
    // Width is capped and height is taken with wrapping at the same limit. The label keeps the
    // measured text, so Show has to set the body again afterwards.
    const float width = std::min(label.GetPreferredSize().x, TEXT_WIDTH_LIMIT);
    return {width, label.GetPreferredHeight(TEXT_WIDTH_LIMIT)};
}

void TooltipManager::Show(engine::GameObject* parent, const TooltipConfig& config, const engine::Rect& anchor,
                          bool isSetNewTooltip, engine::GameObject* highlightedObject)
{
    // A refresh for the same owner skips this, so it neither vibrates nor reports a close.
    if (currentTooltipOwner.Get() != parent) {
        Managers::VibrationManager::HapticVibrate();
        if (engine::GameObject* owner = currentTooltipOwner.Get()) {
            OnTooltipClosedForOwner.Invoke(owner);
            if (engine::GameObject* highlight = currentHighlightedObject.Get()) highlight->SetActive(false);
            currentTooltipOwner.Reset();
        }
    }
    if (isSetNewTooltip) {
        // Update uses the flag and the counter to keep the current press or its release from
        // closing what it just opened.
        newTooltip = true;
        ++currentTooltipIndex;
    }

    const std::string body = ComposeBody(config);
    glm::vec2 bodySize(0.0f);
    glm::vec2 subSize(0.0f);
    if (engine::Label* text = tooltipText.Get()) {
        bodySize = Measure(*text, body);
        // The second line is measured in the body's style, as one block of text with it.
        subSize = Measure(*text, IsBlank(config.subText) ? std::string() : config.subText);
        text->SetText(body);
    }
    // Heights are added further down, but the width takes the wider text, with extra room for the
    // second line: if that room were 40, widths of 300 and 280 would give 320.
    const float width = std::max(bodySize.x, subSize.x + SUB_TEXT_ROOM);
    if (engine::Label* sub = tooltipSubText.Get()) {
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
        // Copied because the listeners outlive config, which is only a reference.
        const auto action = config.ButtonAction;
        button->onClick.Subscribe([action] {
            if (action) action(1);
        });
        button->onHoldTriggered = [action](int count) {
            if (action) action(count);
        };
    }
    // Reads Price, so it must follow the assignment above.
    RefreshActionButton();
    // Done after the previous owner's highlight was switched off, so one shared by both owners
    // ends up on.
    if (highlightedObject) highlightedObject->SetActive(true);

    panelSize = {width + PANEL_PADDING.x, bodySize.y + subSize.y + PANEL_PADDING.y};
    // The canvas keeps the reference proportions, so its size stands for the screen's shape.
    const glm::vec2 canvasSize = UIRectHelper::CanvasSize(*GetGameObject());
    placement = Place(anchor, canvasSize.x, canvasSize.y);
    if (engine::RectTransform* panel = tooltipRect.Get()) {
        panel->sizeDelta = panelSize;
        panel->pivot = placement.pivot;
        panel->anchoredPosition = placement.anchoredPosition;
        panel->GetGameObject()->SetActive(true);
    }
}

void TooltipManager::Hide()
{
    if (engine::RectTransform* panel = tooltipRect.Get()) panel->GetGameObject()->SetActive(false);
    if (engine::RectTransform* buttonRect = tooltipButtonRect.Get()) buttonRect->GetGameObject()->SetActive(false);
    // The owner is reported before it is reset, and it is null when nothing was open or the owner
    // is gone, so listeners have to accept null.
    OnTooltipClosedForOwner.Invoke(currentTooltipOwner.Get());
    if (engine::GameObject* highlight = currentHighlightedObject.Get()) highlight->SetActive(false);
    currentHighlightedObject.Reset();
    currentTooltipOwner.Reset();
    oldTooltipOwner.Reset();
}

void TooltipManager::RefreshActionButton()
{
    const bool affordable = CurrencyManager::Get().HasGte(Price);
    if (MButton* button = tooltipButton.Get()) button->SetInteractable(affordable);
    if (engine::GameObject* inactive = tooltipButtonInacticeState.Get()) inactive->SetActive(!affordable);
}

bool TooltipManager::IsPointerOverActionButton() const
{
    const engine::RectTransform* rect = tooltipButtonRect.Get();
    if (!rect || !canvas.IsAlive()) return false;
    glm::vec2 local;
    return rect->ScreenPointToLocalPoint(engine::Input::GetPointerPosition(), local) && rect->ContainsLocalPoint(local);
}

void TooltipManager::Update()
{
    const bool pressed = engine::Input::IsPrimaryPointerPressed();
    const bool wentDown = pressed && !wasPointerPressed;
    const bool wentUp = !pressed && wasPointerPressed;
    wasPointerPressed = pressed;

    if (wentDown) {
        // Suppose the counter is 4 and a press opens a tooltip, making it 5: the noted value is
        // not raised to 5, so the release finds a difference and leaves the tooltip open. The next
        // press that opens nothing notes 5, and its release matches and hides.
        if (!newTooltip) indexTocheck = currentTooltipIndex;
        // A tooltip with an action button closes on the press, not the release, and only for
        // presses outside that button.
        if (useActionButton && !IsPointerOverActionButton() && currentTooltipIndex == indexTocheck) Hide();
        newTooltip = false;
    }
    if (wentUp) {
        if (currentTooltipIndex == indexTocheck && !useActionButton) Hide();
        if (currentTooltipOwner.IsAlive()) {
            const engine::Ref<TooltipManager> self(this);
            // Delayed by one update so that IsOldOwner still gives the earlier answer to code
            // handling this release.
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
            // The balance can change while the tooltip is open, so the button is rechecked at
            // intervals.
            RefreshActionButton();
        }
    }
}
