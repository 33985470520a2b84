/*
 * Builds the shared widgets by adding engine components to rectangles that the caller has placed.
 * Rect and Fill create the child objects, RoundedPanel and Text dress them, and the larger widgets
 * are put together from those four. The functions keep no state of their own: what they return is
 * the component or object the caller goes on to drive. Modal panels are the exception in having
 * behaviour, as their close button and their callers both show and hide them through
 * SetPanelShown.
 */
#include "Source/views/screens/ScreenKit.h"

#include "Engine/ui/CanvasGroup.h"
#include "Source/localization/StaticTextLocalizer.h"

engine::RectTransform* ScreenKit::Rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // With both anchors on one point, sizeDelta is the rectangle's actual size and does not follow
    // the parent's.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::RectTransform* ScreenKit::Fill(const std::string& name, engine::GameObject* parent, float inset) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->StretchToParent();
    // Under stretched anchors sizeDelta is the difference from the parent's size, so an inset of 8
    // gives -16 and a 200-unit parent yields a 184-unit child.
    rect->sizeDelta = {-2.0f * inset, -2.0f * inset};
    return rect;
}

engine::Image* ScreenKit::RoundedPanel(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite("panel");
    image->type = engine::ImageType::Sliced;
    image->color = color;
    return image;
}

engine::Image* ScreenKit::Card(engine::RectTransform* rect, engine::Color color, engine::Color borderColor) {
    engine::Image* background = RoundedPanel(rect, color);
    // The border is a child with an image of its own, drawn over the background. It ignores
    // raycasts so that presses reach the background, which is the image returned.
    auto* outline = Fill("Border", rect->GetGameObject())->GetGameObject()->AddComponent<engine::Image>();
    outline->SetSprite("panel-border");
    outline->type = engine::ImageType::Sliced;
    outline->color = borderColor;
    outline->raycastTarget = false;
    return background;
}

engine::Label* ScreenKit::Text(engine::RectTransform* rect, float fontSize, engine::TextAnchor alignment,
                               engine::Color color) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Label* ScreenKit::Caption(engine::GameObject* parent, float fontSize, float inset) {
    engine::Label* label = Text(Fill("Caption", parent, inset), fontSize, engine::TextAnchor::MiddleCenter);
    label->bold = true;
    label->wrap = false;
    return label;
}

MButton* ScreenKit::Button(engine::RectTransform* rect, const std::string& caption, engine::Color color,
                           float fontSize) {
    engine::GameObject* object = rect->GetGameObject();
    engine::Image* background = RoundedPanel(rect, color);
    auto* button = object->AddComponent<MButton>();
    // The background stays the raycast target while the caption lets presses through, so the whole
    // rectangle reacts as one.
    button->targetGraphic = background;
    button->activeScale = 0.92f;
    button->hoverScale = 1.05f;
    button->buttonText = Caption(object, fontSize, 8.0f);
    // A longer caption (a translation, a large count) shrinks to the button rather than spilling.
    button->buttonText->minFontSize = fontSize * 0.6f;
    button->SetText(caption);
    return button;
}

engine::Image* ScreenKit::Bar(engine::RectTransform* rect, engine::Color color) {
    // Neither track nor fill takes raycasts, so a bar laid over a control does not block it. The
    // fill's inset of 3 leaves the track visible as a rim.
    RoundedPanel(rect, TRACK_COLOR)->raycastTarget = false;
    auto* fill = Fill("Fill", rect->GetGameObject(), 3.0f)->GetGameObject()->AddComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->color = color;
    fill->raycastTarget = false;
    return fill;
}

engine::Slider* ScreenKit::Slider(engine::RectTransform* rect) {
    engine::GameObject* object = rect->GetGameObject();
    engine::Image* track = RoundedPanel(rect, TRACK_COLOR);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->targetGraphic = track;

    engine::RectTransform* fillArea = Fill("FillArea", object, 6.0f);
    engine::RectTransform* fill = Fill("Fill", fillArea->GetGameObject());
    RoundedPanel(fill, PRIMARY_COLOR)->raycastTarget = false;
    slider->fillRect = fill;

    engine::RectTransform* handleArea = Fill("HandleArea", object);
    engine::RectTransform* handle = engine::RectTransform::Create("Handle", handleArea->GetGameObject());
    // The handle is a square 8 units larger than the slider's height: 30 gives 38. The height is
    // read from sizeDelta, so rect needs a fixed size as Rect gives it; one from Fill would report
    // zero or less.
    handle->sizeDelta = {rect->sizeDelta.y + 8.0f, rect->sizeDelta.y + 8.0f};
    RoundedPanel(handle, TEXT_COLOR)->raycastTarget = false;
    slider->handleRect = handle;
    return slider;
}

engine::Toggle* ScreenKit::Toggle(engine::RectTransform* rect) {
    engine::GameObject* object = rect->GetGameObject();
    engine::Image* box = RoundedPanel(rect, TRACK_COLOR);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->targetGraphic = box;
    // The check mark is sized from sizeDelta too, 40 for a box 50 high, so this also expects a
    // rectangle of fixed size.
    engine::Label* check = Text(Fill("Check", object), rect->sizeDelta.y * 0.8f, engine::TextAnchor::MiddleCenter,
                                PRIMARY_COLOR);
    check->bold = true;
    check->SetText("\u2714");
    toggle->graphic = check;
    return toggle;
}

engine::Label* ScreenKit::LocalizedText(engine::RectTransform* rect, const std::string& key, float fontSize,
                                        engine::TextAnchor alignment, engine::Color color) {
    engine::Label* label = Text(rect, fontSize, alignment, color);
    // No text is set here; the localizer on the same object supplies it from the key.
    rect->GetGameObject()->AddComponent<StaticTextLocalizer>(key);
    return label;
}

ScreenKit::Panel ScreenKit::ModalPanel(const std::string& name, engine::GameObject* canvas, const std::string& titleKey,
                                       glm::vec2 size, bool keepRunning) {
    Panel panel;
    engine::RectTransform* root = Fill(name, canvas);
    auto* dim = root->GetGameObject()->AddComponent<engine::Image>();
    dim->color = DIM_COLOR;
    panel.root = root->GetGameObject();
    // The presence of this group is what marks a panel as one that keeps running: SetPanelShown
    // and IsPanelShown both look for it to choose how to hide or test the panel.
    if (keepRunning) panel.root->AddComponent<engine::CanvasGroup>();

    engine::RectTransform* card = Rect("Card", panel.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Card(card);
    panel.card = card->GetGameObject();
    // The title is 200 units narrower than the card, leaving 100 on each side. The close button
    // reaches 82 units in from the right edge, so the two do not overlap.
    engine::Label* title = LocalizedText(Rect("Title", panel.card, {0.5f, 1}, {0.5f, 1}, {0, -24}, {size.x - 200, 70}),
                                         titleKey, 50.0f, engine::TextAnchor::MiddleCenter);
    title->bold = true;
    title->wrap = false;
    panel.closeButton =
        Button(Rect("Close", panel.card, {1, 1}, {1, 1}, {-18, -18}, {64, 64}), "\u00D7", SECONDARY_COLOR, 48.0f);
    // The handler holds a Ref instead of a raw pointer, and SetPanelShown ignores the null it may
    // yield. The panel is returned still shown; hiding it at the start is left to the caller.
    const engine::Ref<engine::GameObject> closing(panel.root);
    panel.closeButton->onClick.Subscribe([closing] {
        SetPanelShown(closing.Get(), false);
    });
    return panel;
}

void ScreenKit::SetPanelShown(engine::GameObject* root, bool shown) {
    if (!root) return;
    if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = shown;
        group->interactable = shown;
        // The object is kept active even when hiding, so its components go on updating. Zero alpha
        // makes it invisible, and without the raycast flag cleared it would still swallow presses
        // meant for the board.
        root->SetActive(true);
        return;
    }
    root->SetActive(shown);
}

bool ScreenKit::IsPanelShown(const engine::GameObject* root) {
    // An inactive parent also counts as hidden. For a panel with a canvas group being active
    // proves nothing, so its alpha decides.
    if (!root || !root->IsActiveInHierarchy()) return false;
    const auto* group = root->GetComponent<engine::CanvasGroup>();
    return !group || group->alpha > 0.0f;
}
