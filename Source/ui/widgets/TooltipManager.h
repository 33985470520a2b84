#pragma once

#include <glm/vec2.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Rect.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyAndValue.h"
#include "Source/ui/widgets/TooltipConfig.h"

class MButton;

// The one tooltip panel of the interface. A widget shows a config beside an anchor and owns the
// panel until it is hidden or another widget takes it. Tooltips open on a press; the frame step
// closes them from the next presses: a plain one when a press that opens nothing is released, one
// with an action button at a press that misses the button.
class TooltipManager : public engine::Component {
public:
    // Body text is measured under this width, in reference units.
    static constexpr float TEXT_WIDTH_LIMIT = 600.0f;
    // The sub-line leaves room for the price and action button beside it.
    static constexpr float SUB_TEXT_ROOM = 145.0f;
    static constexpr glm::vec2 PANEL_PADDING{28.0f, 8.0f};
    // The gap between the anchor and the panel.
    static constexpr float ANCHOR_GAP = 10.0f;
    // How often the action button's affordability is looked at again, unscaled seconds.
    static constexpr float BUTTON_RECHECK_SECONDS = 0.5f;

    // Where the panel goes: its pivot corner and that corner's position in the reference space.
    struct Placement {
        glm::vec2 pivot{0.0f};
        glm::vec2 anchoredPosition{0.0f};
    };

    static inline engine::Ref<TooltipManager> instance;
    // Raised with the owner (or null) whenever a tooltip closes or passes to another owner.
    static inline engine::Event<engine::GameObject*> OnTooltipClosedForOwner;
    static inline int currentTooltipIndex = 0;
    static inline int indexTocheck = 0;

    // The panel's canvas, for the pointer test on the action button.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> tooltipRect;
    engine::Ref<engine::Label> tooltipText;
    engine::Ref<engine::Label> tooltipSubText;
    engine::Ref<MButton> tooltipButton;
    engine::Ref<engine::GameObject> tooltipButtonInacticeState;
    engine::Ref<engine::RectTransform> tooltipButtonRect;

    // Shows config beside anchor (a rectangle in the panel's reference space), owned by parent.
    static void ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig, const engine::Rect& anchor,
                            bool isSetNewTooltip, engine::GameObject* highlightedObject);
    // The same beside an interface rectangle, on any canvas or none, taken into the panel's space.
    static void ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig,
                            const engine::RectTransform* anchor, bool isSetNewTooltip,
                            engine::GameObject* highlightedObject);
    // The same beside an object's rectangle, as a new tooltip without a highlight.
    static void ShowTooltip(engine::GameObject* parent, const TooltipConfig& tooltipConfig,
                            const engine::GameObject* anchor);
    // Hides the tooltip when parent is null or owns it.
    static void HideTooltip(engine::GameObject* parent);
    static bool IsOwner(const engine::GameObject* object);
    static bool IsOldOwner(const engine::GameObject* object);
    static engine::GameObject* GetCurrentOwner();

    // The panel's corner and position beside anchor, toward the centre of a canvas of the given
    // size: below an anchor in the upper half, above one in the lower half, aligned with its edge
    // nearer the centre.
    static Placement Place(const engine::Rect& anchor, float canvasWidth, float canvasHeight);
    // The rich text of the body: the title in large bold over the text.
    static std::string ComposeBody(const TooltipConfig& config);

    bool IsShown() const;
    glm::vec2 GetPanelSize() const { return panelSize; }
    const Placement& GetPlacement() const { return placement; }
    bool IsActionButtonInteractable() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Show(engine::GameObject* parent, const TooltipConfig& config, const engine::Rect& anchor, bool isSetNewTooltip,
              engine::GameObject* highlightedObject);
    void Hide();
    engine::Rect AnchorRect(const engine::RectTransform* anchor) const;
    void RefreshActionButton();
    bool IsPointerOverActionButton() const;
    // The size of rich text in label's style under the panel's width limit.
    static glm::vec2 Measure(engine::Label& label, const std::string& text);

    bool useActionButton = false;
    CurrencyAndValue Price;
    engine::Ref<engine::GameObject> currentTooltipOwner;
    engine::Ref<engine::GameObject> currentHighlightedObject;
    engine::Ref<engine::GameObject> oldTooltipOwner;
    bool newTooltip = false;
    float updateButtonTick = 0.0f;
    bool wasPointerPressed = false;
    glm::vec2 panelSize{0.0f};
    Placement placement;
};
