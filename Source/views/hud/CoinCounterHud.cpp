/*
 * Builds the coin panel on a canvas of its own and keeps its text equal to the coin balance. Build
 * makes the objects from the canvas down and hands the label to the component last. After that,
 * three subscriptions opened in OnEnable and closed in OnDisable all lead to Rebind, which reads
 * the balance afresh because the events carry no amount.
 */
#include "Source/views/hud/CoinCounterHud.h"

#include "Engine/core/Scene.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/CanvasOrder.h"

void CoinCounterHud::Build(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::COIN_COUNTER;

    engine::RectTransform* panel = engine::RectTransform::Create("CoinCounter", canvasObject);
    // Anchors and pivot share the top centre, so the negative y puts the panel's top edge 14 units
    // below the canvas's.
    panel->anchorMin = panel->anchorMax = panel->pivot = {0.5f, 1.0f};
    panel->anchoredPosition = {0.0f, -PANEL_TOP_GAP};
    panel->sizeDelta = {PANEL_WIDTH, PANEL_HEIGHT};
    auto* background = panel->GetGameObject()->AddComponent<engine::Image>();
    background->SetSprite("panel");
    background->type = engine::ImageType::Sliced;
    background->color = {0.10f, 0.07f, 0.20f, 0.88f};

    engine::RectTransform* border = engine::RectTransform::Create("Border", panel->GetGameObject());
    border->StretchToParent();
    auto* outline = border->GetGameObject()->AddComponent<engine::Image>();
    outline->SetSprite("panel-border");
    outline->type = engine::ImageType::Sliced;
    outline->color = {1.0f, 0.90f, 0.65f, 0.45f};
    outline->raycastTarget = false;

    engine::RectTransform* text = engine::RectTransform::Create("Amount", panel->GetGameObject());
    text->StretchToParent();
    // On stretched anchors sizeDelta adds to the parent's size: 520 - 32 = 488 wide, 16 units in
    // from each side.
    text->sizeDelta = {-32.0f, 0.0f};
    auto* label = text->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 46.0f;
    label->bold = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->color = {1.0f, 0.93f, 0.72f, 1.0f};
    label->raycastTarget = false;

    auto* counter = panel->GetGameObject()->AddComponent<CoinCounterHud>();
    counter->label = label;
    // Any earlier Rebind found label empty and set nothing, so the text is filled here.
    counter->Rebind();
}

void CoinCounterHud::OnEnable() {
    // The callbacks keep a Ref and test it at each call instead of capturing this.
    const engine::Ref<CoinCounterHud> self(this);
    const auto refresh = [self] {
        if (CoinCounterHud* counter = self.Get()) counter->Rebind();
    };
    coinsChanged = CurrencyManager::Get().OnCoinsChanged.Subscribe(refresh);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    // Catches up with changes announced while the component was disabled.
    Rebind();
}

void CoinCounterHud::OnDisable() {
    CurrencyManager::Get().OnCoinsChanged.Unsubscribe(coinsChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void CoinCounterHud::Rebind() {
    if (engine::Label* shown = label.Get())
        shown->SetText(CurrencyManager::FormatCurrencyWithSprite(CurrencyManager::Get().GetValue(CurrencyType::Coins),
                                                                 CurrencyType::Coins));
}
