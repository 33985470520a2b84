/*
 * Adds two currency counters, a bonus line and a timer to the canvas that CoinCounterHud::Build
 * makes, so that call has to come first. The counters stand at equal distances on both sides of
 * the coin panel, with the two text lines below. A StaticUIManager, added last, receives
 * references to these parts and decides which of them show.
 */
#include "Source/views/hud/HudBar.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Source/ui/widgets/GameTimer.h"
#include "Source/views/hud/CoinCounterHud.h"
#include "Source/views/hud/CurrencyController.h"
#include "Source/views/hud/StaticUIManager.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

// A slim counter panel hung from the top edge, offset x from the centre.
engine::GameObject* Counter(engine::GameObject* canvas, const std::string& name, float x, CurrencyType type) {
    engine::RectTransform* panel = ScreenKit::Rect(name, canvas, {0.5f, 1}, {0.5f, 1}, {x, -CoinCounterHud::PANEL_TOP_GAP},
                                                   {HudBar::COUNTER_WIDTH, CoinCounterHud::PANEL_HEIGHT});
    ScreenKit::Card(panel, {0.10f, 0.07f, 0.20f, 0.88f});
    engine::Label* text = ScreenKit::Text(ScreenKit::Fill("Amount", panel->GetGameObject(), 12.0f), 40.0f,
                                          engine::TextAnchor::MiddleCenter, {1.0f, 0.93f, 0.72f, 1.0f});
    text->bold = true;
    text->wrap = false;
    // Enabled only once it knows its currency, so it follows that currency's announcements.
    panel->GetGameObject()->SetActive(false);
    auto* counter = panel->GetGameObject()->AddComponent<CurrencyController>();
    counter->currencyType = type;
    counter->currencyText = text;
    panel->GetGameObject()->SetActive(true);
    return panel->GetGameObject();
}

}  // namespace

void HudBar::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindRoot(CoinCounterHud::CANVAS_NAME);
    // Without the coin counter's canvas nothing is built.
    if (!canvas) return;
    // Distance between the centres of the coin panel and a counter: 260 + 12 + 150 = 422.
    const float side = CoinCounterHud::PANEL_WIDTH / 2 + GAP + COUNTER_WIDTH / 2;
    engine::GameObject* chips = Counter(canvas, "ChipCounter", -side, CurrencyType::PokerChips);
    engine::GameObject* runes = Counter(canvas, "RuneCounter", side, CurrencyType::Runes);

    // Shares the chip counter's x, so it is centred under it. Its top lies 14 + 76 + 4 = 94 units
    // down, 4 below the counters.
    engine::Label* bonus = ScreenKit::Text(
        ScreenKit::Rect("AscensionBonus", canvas, {0.5f, 1}, {0.5f, 1},
                        {-side, -CoinCounterHud::PANEL_TOP_GAP - CoinCounterHud::PANEL_HEIGHT - 4}, {COUNTER_WIDTH, 40}),
        28.0f, engine::TextAnchor::UpperCenter, ScreenKit::PRIMARY_COLOR);
    bonus->wrap = false;

    engine::RectTransform* timer = ScreenKit::Rect(
        "PlayTimer", canvas, {0.5f, 1}, {0.5f, 1}, {0, -CoinCounterHud::PANEL_TOP_GAP - CoinCounterHud::PANEL_HEIGHT - 4},
        {CoinCounterHud::PANEL_WIDTH, 40});
    auto* timerText = ScreenKit::Text(timer, 28.0f, engine::TextAnchor::UpperCenter, ScreenKit::SUB_TEXT_COLOR);
    timerText->wrap = false;
    timer->GetGameObject()->AddComponent<GameTimer>()->timerText = timerText;

    engine::GameObject* phases = canvas->CreateChild("HudPhases");
    // Kept inactive until the fields are set, because OnEnable subscribes to dialogController and
    // updates visibility at once. Enabled earlier, it would find no controller and miss the dialog
    // events.
    phases->SetActive(false);
    auto* manager = phases->AddComponent<StaticUIManager>();
    manager->chipContainer = chips;
    manager->runesContainer = runes;
    manager->bonusText = bonus;
    manager->timerContainer = timer->GetGameObject();
    // The controller must already be in the scene for this lookup to find it.
    manager->dialogController = scene.FindComponentInChildren<DialogController>(true);
    phases->SetActive(true);
}
