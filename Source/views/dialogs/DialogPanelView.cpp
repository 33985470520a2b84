#include "Source/views/dialogs/DialogPanelView.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/dialogs/DialogController.h"
#include "Source/environment/RaycastBlocker.h"
#include "Source/ui/widgets/MButton.h"

namespace {

const engine::Color CARD_COLOR{0.10f, 0.07f, 0.20f, 0.96f};
const engine::Color BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.55f};
const engine::Color TEXT_COLOR{1.0f, 0.95f, 0.85f, 1.0f};
const engine::Color PRIMARY_COLOR{0.93f, 0.66f, 0.18f, 1.0f};
const engine::Color SECONDARY_COLOR{0.36f, 0.30f, 0.50f, 1.0f};

struct Speaker {
    CharacterDialogCharacter character;
    engine::Color color;
    const char* glyph;
};
const Speaker SPEAKERS[] = {
    {CharacterDialogCharacter::Jester, {0.62f, 0.22f, 0.72f, 1.0f}, "\u265B"},
    {CharacterDialogCharacter::Fairy, {0.22f, 0.62f, 0.66f, 1.0f}, "\u2726"},
};

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                            glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Image* Panel(engine::RectTransform* rect, const engine::Color& color, const char* sprite = "panel") {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->type = engine::ImageType::Sliced;
    image->color = color;
    return image;
}

engine::Label* Text(engine::RectTransform* rect, float fontSize, engine::TextAnchor alignment) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = TEXT_COLOR;
    label->raycastTarget = false;
    return label;
}

// An answer button; its click completes the line's pending answer.
MButton* Answer(engine::GameObject* card, const char* name, float x, const engine::Color& color,
                engine::Ref<DialogController> controller, bool primary) {
    engine::RectTransform* rect = Rect(name, card, {1, 0}, {1, 0}, {x, 22}, {250, 70});
    auto* button = rect->GetGameObject()->AddComponent<MButton>();
    button->targetGraphic = Panel(rect, color);
    button->activeScale = 0.92f;
    button->hoverScale = 1.05f;
    engine::RectTransform* caption = engine::RectTransform::Create("Caption", rect->GetGameObject());
    caption->StretchToParent();
    engine::Label* label = Text(caption, 32.0f, engine::TextAnchor::MiddleCenter);
    label->bold = true;
    label->wrap = false;
    button->buttonText = label;
    // The controller listens to the buttons it had when it was made; these come later.
    button->onClick.Subscribe([controller, primary] {
        if (DialogController* dialogs = controller.Get(); dialogs && dialogs->taskCompletionSource)
            dialogs->taskCompletionSource->SetResult(primary);
    });
    rect->GetGameObject()->SetActive(false);
    return button;
}

DialogController* FindController(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<DialogController>(true)) return found;
    return nullptr;
}

}  // namespace

void DialogPanelView::Build(engine::Scene& scene) {
    DialogController* dialogs = FindController(scene);
    if (!dialogs) return;
    const engine::Ref<DialogController> controller(dialogs);
    const bool playing = dialogs->IsPanelActive();

    engine::GameObject* canvas = scene.CreateObject(CANVAS_NAME);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;

    engine::RectTransform* card = Rect("DialogCard", canvas, {0.5f, 1}, {0.5f, 1}, {0, -PANEL_TOP}, {PANEL_WIDTH, PANEL_HEIGHT});
    engine::GameObject* cardObject = card->GetGameObject();
    Panel(card, CARD_COLOR);
    engine::RectTransform* border = engine::RectTransform::Create("Border", cardObject);
    border->StretchToParent();
    Panel(border, BORDER_COLOR, "panel-border")->raycastTarget = false;
    // While a dialog plays, the board under the card does not take the pointer.
    cardObject->AddComponent<RaycastBlocker>();

    std::vector<DialogCharacterData> speakers;
    for (const Speaker& speaker : SPEAKERS) {
        engine::RectTransform* portrait = Rect("Portrait", cardObject, {0, 0.5f}, {0, 0.5f}, {26, 0}, {170, 170});
        Panel(portrait, speaker.color)->raycastTarget = false;
        engine::RectTransform* glyph = engine::RectTransform::Create("Glyph", portrait->GetGameObject());
        glyph->StretchToParent();
        Text(glyph, 110.0f, engine::TextAnchor::MiddleCenter);
        portrait->GetGameObject()->SetActive(false);
        speakers.push_back({speaker.character, portrait->GetGameObject()});
        glyph->GetGameObject()->GetComponent<engine::Label>()->SetText(speaker.glyph);
    }

    engine::RectTransform* line = Rect("Line", cardObject, {0, 1}, {0, 1}, {220, -24}, {PANEL_WIDTH - 250, PANEL_HEIGHT - 120});
    engine::Label* text = Text(line, 34.0f, engine::TextAnchor::UpperLeft);

    dialogs->panel = cardObject;
    dialogs->dialogText = text;
    dialogs->characterData = speakers;
    dialogs->primaryButton = Answer(cardObject, "Primary", -24, PRIMARY_COLOR, controller, true);
    dialogs->secondaryButton = Answer(cardObject, "Secondary", -290, SECONDARY_COLOR, controller, false);
    cardObject->SetActive(playing);
}
