#include "Source/views/widgets/WidgetPanels.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipManager.h"

namespace {

const engine::Color CARD_COLOR{0.10f, 0.07f, 0.20f, 0.96f};
const engine::Color BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.55f};
const engine::Color TEXT_COLOR{1.0f, 0.95f, 0.85f, 1.0f};
const engine::Color SUB_TEXT_COLOR{0.85f, 0.80f, 0.95f, 1.0f};
const engine::Color DIM_COLOR{0.02f, 0.0f, 0.06f, 0.62f};
const engine::Color PRIMARY_COLOR{0.93f, 0.66f, 0.18f, 1.0f};
const engine::Color SECONDARY_COLOR{0.36f, 0.30f, 0.50f, 1.0f};

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                            glm::vec2 position, glm::vec2 size)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// A rounded dark card with a light border filling rect.
void Card(engine::RectTransform* rect)
{
    auto* background = rect->GetGameObject()->AddComponent<engine::Image>();
    background->SetSprite("panel");
    background->type = engine::ImageType::Sliced;
    background->color = CARD_COLOR;
    engine::RectTransform* border = engine::RectTransform::Create("Border", rect->GetGameObject());
    border->StretchToParent();
    auto* outline = border->GetGameObject()->AddComponent<engine::Image>();
    outline->SetSprite("panel-border");
    outline->type = engine::ImageType::Sliced;
    outline->color = BORDER_COLOR;
    outline->raycastTarget = false;
}

engine::Label* Text(engine::RectTransform* rect, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// A rounded button with a centred caption; it springs smaller while pressed.
MButton* Button(engine::RectTransform* rect, const std::string& caption, engine::Color color, float fontSize)
{
    engine::GameObject* object = rect->GetGameObject();
    auto* background = object->AddComponent<engine::Image>();
    background->SetSprite("panel");
    background->type = engine::ImageType::Sliced;
    background->color = color;
    auto* button = object->AddComponent<MButton>();
    button->targetGraphic = background;
    button->activeScale = 0.92f;
    button->hoverScale = 1.05f;
    engine::RectTransform* text = engine::RectTransform::Create("Caption", object);
    text->StretchToParent();
    engine::Label* label = Text(text, fontSize, engine::TextAnchor::MiddleCenter, TEXT_COLOR);
    label->bold = true;
    label->wrap = false;
    button->buttonText = label;
    button->SetText(caption);
    return button;
}

void BuildTooltip(engine::GameObject* canvas)
{
    engine::RectTransform* layer = engine::RectTransform::Create("Tooltips", canvas);
    layer->StretchToParent();
    engine::GameObject* object = layer->GetGameObject();
    object->SetActive(false);
    auto* manager = object->AddComponent<TooltipManager>();
    manager->canvas = canvas->GetComponent<engine::Canvas>();

    // The panel hangs from the canvas's lower-left corner, so its position is in reference units.
    engine::RectTransform* panel = Rect("TooltipPanel", object, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    Card(panel);
    manager->tooltipRect = panel;

    engine::RectTransform* body = engine::RectTransform::Create("Text", panel->GetGameObject());
    body->StretchToParent();
    body->sizeDelta = {-TooltipManager::PANEL_PADDING.x, -TooltipManager::PANEL_PADDING.y};
    engine::Label* text = Text(body, 30.0f, engine::TextAnchor::UpperLeft, TEXT_COLOR);
    manager->tooltipText = text;

    engine::RectTransform* sub = Rect("SubText", panel->GetGameObject(), {0, 0}, {0, 0}, {14, 4}, {0, 44});
    sub->anchorMax = {1, 0};
    sub->sizeDelta = {-TooltipManager::SUB_TEXT_ROOM - 14, 44};
    // Kept to the bottom edge: the body above it takes exactly its measured height.
    engine::Label* subText = Text(sub, 30.0f, engine::TextAnchor::LowerLeft, SUB_TEXT_COLOR);
    subText->wrap = false;
    manager->tooltipSubText = subText;

    engine::RectTransform* action = Rect("ActionButton", panel->GetGameObject(), {1, 0}, {1, 0}, {-10, 6}, {125, 44});
    MButton* button = Button(action, "\u2714", PRIMARY_COLOR, 30.0f);
    button->AllowTapAndHold = true;
    manager->tooltipButton = button;
    manager->tooltipButtonRect = action;
    engine::RectTransform* inactive = engine::RectTransform::Create("Inactive", action->GetGameObject());
    inactive->StretchToParent();
    auto* shade = inactive->GetGameObject()->AddComponent<engine::Image>();
    shade->SetSprite("panel");
    shade->type = engine::ImageType::Sliced;
    shade->color = {0.05f, 0.03f, 0.10f, 0.6f};
    shade->raycastTarget = false;
    manager->tooltipButtonInacticeState = inactive->GetGameObject();

    panel->GetGameObject()->SetActive(false);
    object->SetActive(true);
}

GenericDialogController* FindDialog(const engine::Scene& scene)
{
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (auto* dialog = root->GetComponent<GenericDialogController>()) return dialog;
    return nullptr;
}

void BuildDialog(engine::Scene& scene, engine::GameObject* canvas)
{
    GenericDialogController* dialog = FindDialog(scene);
    if (!dialog) {
        engine::GameObject* object = scene.CreateObject("GenericDialog");
        object->SetActive(false);
        dialog = object->AddComponent<GenericDialogController>();
    }

    // The dimmer covers the whole board and takes its presses, so the dialog is modal.
    engine::RectTransform* root = engine::RectTransform::Create("Dialog", canvas);
    root->StretchToParent();
    auto* dim = root->GetGameObject()->AddComponent<engine::Image>();
    dim->color = DIM_COLOR;

    const glm::vec2 size{WidgetPanels::DIALOG_WIDTH, WidgetPanels::DIALOG_HEIGHT};
    engine::RectTransform* card = Rect("Card", root->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Card(card);
    engine::GameObject* cardObject = card->GetGameObject();

    engine::RectTransform* title = Rect("Title", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -36}, {size.x - 160, 70});
    engine::Label* titleText = Text(title, 50.0f, engine::TextAnchor::MiddleCenter, TEXT_COLOR);
    titleText->bold = true;
    engine::RectTransform* body = Rect("Body", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -130}, {size.x - 120, 220});
    engine::Label* bodyText = Text(body, 36.0f, engine::TextAnchor::UpperCenter, SUB_TEXT_COLOR);

    const glm::vec2 answer{260, 84};
    MButton* primary = Button(Rect("Primary", cardObject, {0.5f, 0}, {0.5f, 0}, {150, 40}, answer), "\u2714",
                              PRIMARY_COLOR, 44.0f);
    MButton* secondary = Button(Rect("Secondary", cardObject, {0.5f, 0}, {0.5f, 0}, {-150, 40}, answer), "\u2716",
                                SECONDARY_COLOR, 44.0f);
    MButton* close = Button(Rect("Close", cardObject, {1, 1}, {1, 1}, {-18, -18}, {64, 64}), "\u00D7",
                            SECONDARY_COLOR, 48.0f);

    dialog->root = root->GetGameObject();
    dialog->titleText = titleText;
    dialog->bodyText = bodyText;
    dialog->primaryButton = primary;
    dialog->secondaryButton = secondary;
    dialog->closeButton = close;
    root->GetGameObject()->SetActive(false);
    dialog->GetGameObject()->SetActive(true);
}

}  // namespace

void WidgetPanels::Build(engine::Scene& scene)
{
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
    BuildDialog(scene, canvasObject);
    BuildTooltip(canvasObject);
}
