/*
 * Builds a column of upgrade buttons on a world-space canvas under a hand row and keeps it bound
 * to the hand that row holds. Awake creates the canvas and one button per hand upgrade. After that
 * the two subscribed events only raise needsBind, and Update does the binding, so a burst of
 * events within a frame costs one Bind. Update also compares the row's hand with boundHand, which
 * picks up a swapped hand without an event.
 */
#include "Source/views/upgrades/HandRowUpgradeButtons.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/HandsManager.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/CardHandController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/views/upgrades/UpgradeButtonView.h"

// Carries over no references, so a clone's Awake looks up its own row and builds its own group
// instead of sharing this one's buttons.
std::unique_ptr<engine::Component> HandRowUpgradeButtons::Clone() const
{
    return std::make_unique<HandRowUpgradeButtons>();
}

void HandRowUpgradeButtons::Awake()
{
    if (!row) row = GetComponent<CardHandController>();
    // A group that is already set ends the work here, which keeps a second column from being
    // built.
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
    // Each button counts with its gap: three upgrades give 3 * (120 + 12) = 396 units, one gap
    // more than the buttons strictly need.
    group->sizeDelta = {BUTTON_SIZE.x, static_cast<float>(rows.size()) * (BUTTON_SIZE.y + BUTTON_GAP)};
    float y = 0.0f;
    for (const Upgrade* upgrade : rows) {
        UpgradeButton* button = UpgradeButtonView::Create(*object, BUTTON_SIZE);
        auto* rect = button->GetComponent<engine::RectTransform>();
        // Stacked upward from the group's lower-right corner, so the first stays beside the caption.
        rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 0.0f};
        // The offsets run 0, 132, 264 and so on, a button's height plus the gap each time.
        rect->anchoredPosition = {0.0f, y};
        y += BUTTON_SIZE.y + BUTTON_GAP;
        // The view sizes its texts for a square tile; the row's wide buttons read larger.
        if (engine::Label* name = button->nameLabel.Get()) {
            name->fontSize = NAME_FONT_SIZE;
            name->minFontSize = NAME_MIN_FONT_SIZE;
            // The badge hangs 6 units below the tile, so its top stands BADGE_SIZE.y - 6 above the foot.
            const float below = BADGE_SIZE.y - 6.0f + 2.0f, above = 4.0f;
            auto* area = name->GetComponent<engine::RectTransform>();
            // With the 32-unit badge, below is 28 and above is 4: the name loses 32 units of
            // height and its centre moves up by 12, which leaves exactly those two margins.
            area->sizeDelta = {-10.0f, -(below + above)};
            area->anchoredPosition = {0.0f, (below - above) * 0.5f};
        }
        if (MButton* tile = button->button.Get(); tile && tile->badge) {
            tile->badge->GetComponent<engine::RectTransform>()->sizeDelta = BADGE_SIZE;
            if (engine::Label* badgeText = tile->badgeText.Get()) badgeText->fontSize = BADGE_FONT_SIZE;
        }
        upgradeButtons.emplace(upgrade->upgradeKey, button);
    }
    // Makes GROUP_POSITION the group's lower-right corner; GetShownLeftEdge relies on this when it
    // measures leftward from that point.
    group->pivot = {1.0f, 0.0f};
}

void HandRowUpgradeButtons::OnEnable()
{
    // The callback holds a Ref instead of this, so it does nothing once the component can no
    // longer be resolved.
    const engine::Ref<HandRowUpgradeButtons> self(this);
    const auto rebind = [self] {
        if (HandRowUpgradeButtons* live = self.Get()) live->needsBind = true;
    };
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    // Events raised while the component was disabled went unheard, so enabling asks for a fresh
    // bind.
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
    // boundHand is weak and does not keep a dropped hand alive. An expired one locks to null,
    // which equals a row without a hand, so an empty row is not bound again every frame.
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
    // Cleared before the buttons are bound, so a change announced during the loop still asks for
    // another bind on a later Update.
    needsBind = false;
    engine::GameObject* group = upgradeAndActions.Get();
    if (group) group->SetActive(hand != nullptr);
    if (!hand) return;
    for (const auto& [key, ref] : upgradeButtons)
        if (UpgradeButton* button = ref.Get()) BindUpgradeButton(*button, *hand, key);
}

std::optional<float> HandRowUpgradeButtons::GetShownLeftEdge() const
{
    const engine::GameObject* group = upgradeAndActions.Get();
    if (!group || !group->IsActiveSelf()) return std::nullopt;
    // One active button settles the answer, since they share width and right edge: 12.3 - 240 *
    // 0.0175 = 8.1.
    for (const auto& [key, ref] : upgradeButtons)
        if (const UpgradeButton* button = ref.Get(); button && button->GetGameObject()->IsActiveSelf())
            return GROUP_POSITION.x - BUTTON_SIZE.x * CANVAS_SCALE;
    return std::nullopt;
}
