/*
 * Fills the scene's existing ascension screen object with its visible parts: a canvas, a card with
 * a title and a text, and a finish button. The object and its controller must be in the scene
 * before Build runs; without them it returns and adds nothing. Afterwards the only link back is
 * the button's click, which hides the screen and hands over to the controller.
 */
#include "Source/views/ascension/AscensionScreenView.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/ui/goals/AscensionScreenController.h"
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/screens/ScreenKit.h"

void AscensionScreenView::Build(engine::Scene& scene) {
    engine::GameObject* screen = scene.FindRoot(SCREEN_NAME);
    auto* controller = screen ? screen->GetComponent<AscensionScreenController>() : nullptr;
    if (!controller) return;
    screen->AddComponent<engine::RectTransform>();
    // On the board, under every panel, so the ascension store opens over it.
    screen->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::BOARD_INTERFACE;

    // Measured down from the card's top edge, the title takes 20 to 84, the text 92 to 212 and the
    // button 228 to 312 of the 340 units, so a taller text box would soon reach the button.
    engine::RectTransform* card =
        ScreenKit::Rect("Card", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {CARD_WIDTH, CARD_HEIGHT});
    ScreenKit::Card(card);
    engine::Label* title =
        ScreenKit::LocalizedText(ScreenKit::Rect("Title", card->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -20},
                                                 {CARD_WIDTH - 80, 64}),
                                 "ASCENSION_UPGRADES_TITLE", 48.0f, engine::TextAnchor::MiddleCenter);
    title->bold = true;
    ScreenKit::LocalizedText(ScreenKit::Rect("Text", card->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -92},
                                             {CARD_WIDTH - 80, 120}),
                             "ASCENSION_SCREEN_TEXT", 32.0f, engine::TextAnchor::UpperCenter);

    MButton* finish = ScreenKit::Button(
        ScreenKit::Rect("Finish", card->GetGameObject(), {0.5f, 0}, {0.5f, 0}, {0, 28}, {480, 84}), "",
        ScreenKit::PRIMARY_COLOR, 34.0f);
    finish->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("ASCENSION_SCREEN_FINISH_BUTTON");
    // The screen steps aside for the question; saying no brings it back.
    const engine::Ref<AscensionScreenController> owner(controller);
    // The handler holds a Ref instead of the bare pointer, so a click after the controller is gone
    // does nothing.
    finish->onClick.Subscribe([owner] {
        if (AscensionScreenController* live = owner.Get()) {
            live->GetGameObject()->SetActive(false);
            live->FinishAscension();
        }
    });
}
