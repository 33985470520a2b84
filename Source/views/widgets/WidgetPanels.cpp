/*
 * The shared dialog and tooltip are built in code on one canvas of their own. Each builder creates
 * the visible parts, hands them to a controller component and activates the controller's object
 * last, so a newly made controller wakes with its fields filled. The visible parts themselves end
 * up hidden, while the controllers' objects stay active and can show them later.
 */
#include "Source/views/widgets/WidgetPanels.h"

#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipManager.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

// The panels wear the screens' look.
using Kit = ScreenKit;

void BuildTooltip(engine::GameObject* canvas)
{
    engine::RectTransform* layer = engine::RectTransform::Create("Tooltips", canvas);
    layer->StretchToParent();
    engine::GameObject* object = layer->GetGameObject();
    // Adding the manager to an active object would let it wake before its text, button and panel
    // are assigned.
    object->SetActive(false);
    auto* manager = object->AddComponent<TooltipManager>();
    manager->canvas = canvas->GetComponent<engine::Canvas>();

    // The panel hangs from the canvas's lower-left corner, so its position is in reference units.
    engine::RectTransform* panel = Kit::Rect("TooltipPanel", object, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    Kit::Card(panel);
    manager->tooltipRect = panel;

    engine::RectTransform* body = engine::RectTransform::Create("Text", panel->GetGameObject());
    body->StretchToParent();
    // On a stretched rectangle a negative size delta is a margin: if the padding were 20 across, a
    // 400 wide panel would leave 380 for the text.
    body->sizeDelta = {-TooltipManager::PANEL_PADDING.x, -TooltipManager::PANEL_PADDING.y};
    engine::Label* text = Kit::Text(body, 30.0f, engine::TextAnchor::UpperLeft, Kit::TEXT_COLOR);
    manager->tooltipText = text;

    engine::RectTransform* sub = Kit::Rect("SubText", panel->GetGameObject(), {0, 0}, {0, 0}, {14, 4}, {0, 44});
    // Moving the right anchor turns the fixed box into a strip along the panel's bottom, so its
    // width now counts relative to the panel and has to be set again. Starting 14 units in and
    // being SUB_TEXT_ROOM + 14 narrower, it ends SUB_TEXT_ROOM short of the right edge, on the
    // side where the action button stands.
    sub->anchorMax = {1, 0};
    sub->sizeDelta = {-TooltipManager::SUB_TEXT_ROOM - 14, 44};
    // Kept to the bottom edge: the body above it takes exactly its measured height.
    engine::Label* subText = Kit::Text(sub, 30.0f, engine::TextAnchor::LowerLeft, Kit::SUB_TEXT_COLOR);
    subText->wrap = false;
    manager->tooltipSubText = subText;

    engine::RectTransform* action =
        Kit::Rect("ActionButton", panel->GetGameObject(), {1, 0}, {1, 0}, {-10, 6}, {125, 44});
    MButton* button = Kit::Button(action, "\u2714", Kit::PRIMARY_COLOR, 30.0f);
    button->AllowTapAndHold = true;
    manager->tooltipButton = button;
    manager->tooltipButtonRect = action;
    engine::RectTransform* inactive = engine::RectTransform::Create("Inactive", action->GetGameObject());
    inactive->StretchToParent();
    auto* shade = inactive->GetGameObject()->AddComponent<engine::Image>();
    shade->SetSprite("panel");
    shade->type = engine::ImageType::Sliced;
    shade->color = {0.05f, 0.03f, 0.10f, 0.6f};
    // The shade lies over the button and only dims it; pointer hits still go to the button.
    shade->raycastTarget = false;
    manager->tooltipButtonInacticeState = inactive->GetGameObject();

    // The panel is hidden on its own, so the layer holding the manager can be active with no
    // tooltip on screen.
    panel->GetGameObject()->SetActive(false);
    object->SetActive(true);
}

void BuildDialog(engine::Scene& scene, engine::GameObject* canvas)
{
    // A controller already in the scene is reused and gets the new parts; one is created only when
    // the search finds none.
    GenericDialogController* dialog = scene.FindComponentInChildren<GenericDialogController>(true);
    if (!dialog) {
        engine::GameObject* object = scene.CreateObject("GenericDialog");
        object->SetActive(false);
        dialog = object->AddComponent<GenericDialogController>();
    }

    // The dimmer covers the whole board and takes its presses, so the dialog is modal.
    engine::RectTransform* root = engine::RectTransform::Create("Dialog", canvas);
    root->StretchToParent();
    auto* dim = root->GetGameObject()->AddComponent<engine::Image>();
    dim->color = Kit::DIM_COLOR;

    const glm::vec2 size{WidgetPanels::DIALOG_WIDTH, WidgetPanels::DIALOG_HEIGHT};
    engine::RectTransform* card = Kit::Rect("Card", root->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Kit::Card(card);
    engine::GameObject* cardObject = card->GetGameObject();

    engine::RectTransform* title = Kit::Rect("Title", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -36}, {size.x - 160, 70});
    engine::Label* titleText = Kit::Text(title, 50.0f, engine::TextAnchor::MiddleCenter, Kit::TEXT_COLOR);
    titleText->bold = true;
    // The title ends 36 + 70 = 106 units down, 24 above the body, which runs from 130 to 350. The
    // answer buttons reach 40 + 84 = 124 units up from the bottom, so a card lower than 474 would
    // make body and buttons overlap.
    engine::RectTransform* body = Kit::Rect("Body", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -130}, {size.x - 120, 220});
    engine::Label* bodyText = Kit::Text(body, 36.0f, engine::TextAnchor::UpperCenter, Kit::SUB_TEXT_COLOR);

    // Centred 150 units either side of the middle, buttons 260 wide leave a gap of 40 between
    // them.
    const glm::vec2 answer{260, 84};
    MButton* primary = Kit::Button(Kit::Rect("Primary", cardObject, {0.5f, 0}, {0.5f, 0}, {150, 40}, answer),
                                   "\u2714", Kit::PRIMARY_COLOR, 44.0f);
    MButton* secondary = Kit::Button(Kit::Rect("Secondary", cardObject, {0.5f, 0}, {0.5f, 0}, {-150, 40}, answer),
                                     "\u2716", Kit::SECONDARY_COLOR, 44.0f);
    MButton* close = Kit::Button(Kit::Rect("Close", cardObject, {1, 1}, {1, 1}, {-18, -18}, {64, 64}), "\u00D7",
                                 Kit::SECONDARY_COLOR, 48.0f);

    dialog->root = root->GetGameObject();
    dialog->titleText = titleText;
    dialog->bodyText = bodyText;
    dialog->primaryButton = primary;
    dialog->secondaryButton = secondary;
    dialog->closeButton = close;
    // The controller sits on a separate object, so hiding the dialog's root does not deactivate
    // it.
    root->GetGameObject()->SetActive(false);
    dialog->GetGameObject()->SetActive(true);
}

}  // namespace

void WidgetPanels::Build(engine::Scene& scene)
{
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::WIDGETS;
    // The tooltip layer is added after the dialog and so comes later among the canvas's children;
    // keep this order where siblings are drawn in turn.
    BuildDialog(scene, canvasObject);
    BuildTooltip(canvasObject);
}
