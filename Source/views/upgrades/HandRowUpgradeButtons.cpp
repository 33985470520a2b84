#include "Source/views/upgrades/HandRowUpgradeButtons.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/HandsManager.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/CardHandController.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/views/handrow/HandRowControls.h"
#include "Source/views/upgrades/UpgradeButtonView.h"

std::unique_ptr<engine::Component> HandRowUpgradeButtons::Clone() const
{
    return std::make_unique<HandRowUpgradeButtons>();
}

void HandRowUpgradeButtons::Awake()
{
    if (!row) row = GetComponent<CardHandController>();
    if (upgradeAndActions) return;
    engine::RectTransform* group = engine::RectTransform::Create("UpgradeAndActions", GetGameObject());
    engine::GameObject* object = group->GetGameObject();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->dynamicPixelsPerUnit = 2.0f;
    // A rectangle's place comes from its anchored position; only its depth from the transform.
    group->anchoredPosition = {GROUP_POSITION.x, GROUP_POSITION.y};
    object->GetTransform().localPosition.z = GROUP_POSITION.z;
    object->GetTransform().localScale = glm::vec3(CANVAS_SCALE);
    upgradeAndActions = object;

    const auto rows = Upgrades::GetUpgrades(UpgradeType::Hand);
    group->sizeDelta = {BUTTON_SIZE, static_cast<float>(rows.size()) * (BUTTON_SIZE + BUTTON_GAP)};
    float y = 0.0f;
    for (const Upgrade* upgrade : rows) {
        UpgradeButton* button = UpgradeButtonView::Create(*object, {BUTTON_SIZE, BUTTON_SIZE});
        auto* rect = button->GetComponent<engine::RectTransform>();
        // Stacked upward from the group's lower-right corner, so the first stays beside the caption.
        rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 0.0f};
        rect->anchoredPosition = {0.0f, y};
        y += BUTTON_SIZE + BUTTON_GAP;
        upgradeButtons.emplace(upgrade->upgradeKey, button);
    }
    group->pivot = {1.0f, 0.0f};
}

void HandRowUpgradeButtons::OnEnable()
{
    const engine::Ref<HandRowUpgradeButtons> self(this);
    const auto rebind = [self] {
        if (HandRowUpgradeButtons* live = self.Get()) live->needsBind = true;
    };
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    needsBind = true;
}

void HandRowUpgradeButtons::OnDisable()
{
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
}

void HandRowUpgradeButtons::Update()
{
    const CardHandController* owner = row.Get();
    const std::shared_ptr<DataStoreHand> hand = owner ? owner->GetHand() : nullptr;
    if (needsBind || hand != boundHand.lock()) Bind(hand);
}

void HandRowUpgradeButtons::BindUpgradeButton(UpgradeButton& button, DataStoreHand& hand, UpgradeKey upgradeKey)
{
    button.GetGameObject()->SetActive(HandsManager::Get().CanBuyUpgrade(upgradeKey, hand));
    button.Bind(upgradeKey, hand);
}

void HandRowUpgradeButtons::Bind(const std::shared_ptr<DataStoreHand>& hand)
{
    boundHand = hand;
    needsBind = false;
    engine::GameObject* group = upgradeAndActions.Get();
    if (group) group->SetActive(hand != nullptr);
    if (!hand) return;
    int visible = 0;
    for (const auto& [key, ref] : upgradeButtons) {
        UpgradeButton* button = ref.Get();
        if (!button) continue;
        BindUpgradeButton(*button, *hand, key);
        if (button->GetGameObject()->IsActiveSelf()) ++visible;
    }
    // The row's deck and expedition buttons count too: the group only grows while few controls show.
    visible += int{HandRowControls::IsExpeditionButtonActive()} + int{HandRowControls::IsViewDeckButtonActive()};
    if (group) group->GetTransform().localScale = glm::vec3(CANVAS_SCALE * GroupScale(visible));
}

float HandRowUpgradeButtons::GroupScale(int visibleButtons)
{
    if (visibleButtons < 3) return 1.5f;
    if (visibleButtons == 3) return 1.35f;
    return 1.0f;
}

std::optional<float> HandRowUpgradeButtons::GetShownLeftEdge() const
{
    const engine::GameObject* group = upgradeAndActions.Get();
    if (!group || !group->IsActiveSelf()) return std::nullopt;
    for (const auto& [key, ref] : upgradeButtons)
        if (const UpgradeButton* button = ref.Get(); button && button->GetGameObject()->IsActiveSelf())
            return GROUP_POSITION.x - BUTTON_SIZE * group->GetTransform().localScale.x;
    return std::nullopt;
}
