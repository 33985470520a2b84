/*
 * Builds the speech card for character dialogs and hands its parts to the scene's
 * DialogController, which it needs to find first. Build makes the canvas, the card, one hidden
 * portrait per speaker, the text line and two answer buttons, then overwrites the controller's
 * references with them. From there control runs the other way: a click on an answer completes the
 * result the controller has pending.
 */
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
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

// The speech card wears the screens' look.
using Kit = ScreenKit;

// One row per speaker; Build turns each into a portrait of this colour with the glyph as its face.
struct Speaker {
    CharacterDialogCharacter character;
    engine::Color color;
    const char* glyph;
};
const Speaker SPEAKERS[] = {
    {CharacterDialogCharacter::Jester, {0.62f, 0.22f, 0.72f, 1.0f}, "\u265B"},
    {CharacterDialogCharacter::Fairy, {0.22f, 0.62f, 0.66f, 1.0f}, "\u2726"},
};

// An answer button; its click completes the line's pending answer.
MButton* Answer(engine::GameObject* card, const char* name, float x, const engine::Color& color,
                engine::Ref<DialogController> controller, bool primary) {
    // The buttons share the card's lower right corner. At x = -24 and -290 with a width of 250
    // they stand 16 units apart.
    engine::RectTransform* rect = Kit::Rect(name, card, {1, 0}, {1, 0}, {x, 22}, {250, 70});
    MButton* button = Kit::Button(rect, "", color, 32.0f);
    // The controller listens to the buttons it had when it was made; these come later.
    button->onClick.Subscribe([controller, primary] {
        // The controller may be gone by the time of the click, or have no answer pending; the
        // click then does nothing. Otherwise the primary button answers true and the secondary
        // false.
        if (DialogController* dialogs = controller.Get(); dialogs && dialogs->taskCompletionSource)
            dialogs->taskCompletionSource->SetResult(primary);
    });
    rect->GetGameObject()->SetActive(false);
    return button;
}

}  // namespace

void DialogPanelView::Build(engine::Scene& scene) {
    DialogController* dialogs = scene.FindComponentInChildren<DialogController>(true);
    if (!dialogs) return;
    const engine::Ref<DialogController> controller(dialogs);
    // Read before the controller's panel is replaced below, so that a dialog already playing
    // carries over to the new card.
    const bool playing = dialogs->IsPanelActive();

    engine::GameObject* canvas = scene.CreateObject(CANVAS_NAME);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::SPEECH_CARD;

    engine::RectTransform* card =
        Kit::Rect("DialogCard", canvas, {0.5f, 1}, {0.5f, 1}, {0, -PANEL_TOP}, {PANEL_WIDTH, PANEL_HEIGHT});
    engine::GameObject* cardObject = card->GetGameObject();
    Kit::Card(card);
    // While a dialog plays, the board under the card does not take the pointer.
    cardObject->AddComponent<RaycastBlocker>();

    std::vector<DialogCharacterData> speakers;
    for (const Speaker& speaker : SPEAKERS) {
        // The portraits lie on the same spot and start hidden, so just the current speaker's
        // should be switched on.
        engine::RectTransform* portrait = Kit::Rect("Portrait", cardObject, {0, 0.5f}, {0, 0.5f}, {26, 0}, {170, 170});
        Kit::RoundedPanel(portrait, speaker.color)->raycastTarget = false;
        engine::RectTransform* glyph = engine::RectTransform::Create("Glyph", portrait->GetGameObject());
        glyph->StretchToParent();
        Kit::Text(glyph, 110.0f, engine::TextAnchor::MiddleCenter);
        portrait->GetGameObject()->SetActive(false);
        speakers.push_back({speaker.character, portrait->GetGameObject()});
        glyph->GetGameObject()->GetComponent<engine::Label>()->SetText(speaker.glyph);
    }

    // The line starts 24 units right of the portrait (26 + 170 + 24 = 220). It ends 134 units
    // below the card's top, just above the buttons, which begin at 138.
    engine::RectTransform* line =
        Kit::Rect("Line", cardObject, {0, 1}, {0, 1}, {220, -24}, {PANEL_WIDTH - 250, PANEL_HEIGHT - 120});
    engine::Label* text = Kit::Text(line, 34.0f, engine::TextAnchor::UpperLeft);

    dialogs->panel = cardObject;
    dialogs->dialogText = text;
    dialogs->characterData = speakers;
    dialogs->primaryButton = Answer(cardObject, "Primary", -24, Kit::PRIMARY_COLOR, controller, true);
    dialogs->secondaryButton = Answer(cardObject, "Secondary", -290, Kit::SECONDARY_COLOR, controller, false);
    // Comes last, when the controller already holds the new panel, and gives the card the state
    // the old panel had.
    cardObject->SetActive(playing);
}
