/*
 * Keeps a reusable set of hand rows in step with the live store and arranges them in a grid.
 * Store, upgrade and shop events rebind at once, while the flag defers a rebind to the next
 * update. Each rebind also recomputes the layout, since the number of hands decides columns and
 * scale.
 */
#include "Source/game/HandsController.h"

#include <algorithm>
#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/core/Transform.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/JokerShopManager.h"

void HandsController::Awake()
{
    // Running this again must not create a second set of rows.
    if (!handControllers.empty()) return;
    for (int i = 0; i < MAX_ROWS; ++i) {
        engine::GameObject* row = GetGameObject()->CreateChild("Hand" + std::to_string(i));
        row->SetActive(false);
        handControllers.emplace_back(row->AddComponent<CardHandController>());
    }
}

void HandsController::Start()
{
    Bind();
    const engine::Ref<HandsController> self(this);
    const auto rebind = [self] {
        if (HandsController* live = self.Get()) live->Bind();
    };
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    upgradesChangedToken = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    shopStatusChangedToken = JokerShopManager::instance.OnShopStatusChanged.Subscribe(rebind);
}

void HandsController::OnDestroy()
{
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChangedToken);
    JokerShopManager::instance.OnShopStatusChanged.Unsubscribe(shopStatusChangedToken);
}

void HandsController::Update()
{
    const std::size_t count = std::min(GlobalDataStore::ds.hands.size(), handControllers.size());
    for (std::size_t i = 0; i < count; ++i)
        if (CardHandController* row = handControllers[i].Get(); row && row->GetGameObject()->IsActiveSelf()) row->Tick();
    // Handled after the rows have ticked, so several requests since the last update cost one
    // rebind.
    if (reBind) {
        Bind();
        reBind = false;
    }
}

void HandsController::Bind()
{
    const auto& hands = GlobalDataStore::ds.hands;
    const int count = static_cast<int>(std::min(hands.size(), handControllers.size()));
    for (int i = 0; i < static_cast<int>(handControllers.size()); ++i) {
        CardHandController* row = handControllers[i].Get();
        if (!row) continue;
        // A damaged store may hold an empty place; its row stays hidden rather than binding nothing.
        const bool shown = i < count && hands[i];
        row->GetGameObject()->SetActive(shown);
        if (shown) row->Bind(hands[i]);
    }
    // Zero hands would give zero rows, by which the layout divides. An empty place among the hands
    // still counts and keeps its cell.
    if (count > 0) Layout(count);
}

// Scales hands to the tighter of cell width and height. With default sizes, 7 hands give 2
// columns, 4 rows, scale 1.5 and z 0.5; the last hand sits alone at x 0, y -20.25.
void HandsController::Layout(int count)
{
    // Up to 4 hands use one column, 5 to 10 use two, and 11 use three.
    const int columns = count < 5 ? 1 : count <= 10 ? 2 : 3;
    const float w = gridWidthWorldUnits / static_cast<float>(columns);
    const int rows = (count + columns - 1) / columns;
    const int lastRowCount = count - columns * (rows - 1);
    const float s = std::min(w / handWidthWorldUnits,
                             gridHeightWorldUnits / static_cast<float>(rows) / handHeightWorldUnits);
    const float t = (s - 1.0f) / 2.0f;
    // Depth falls from 1 at scale 1 to -1 at scale 3, and is held at those ends outside that
    // range.
    const float z = t < 0.0f ? 1.0f : 1.0f - 2.0f * std::min(t, 1.0f);
    const float r = handHeightWorldUnits * s;
    const float y0 = r * static_cast<float>(rows) / 2.0f - r / 2.0f;
    for (int i = 0; i < count; ++i) {
        CardHandController* row = handControllers[i].Get();
        if (!row) continue;
        const int gridRow = i / columns;
        const int column = i % columns;
        // A partly filled last row is centred by its own count: two hands in three columns 25 wide
        // sit at -12.5 and 12.5.
        const int n = gridRow == rows - 1 ? lastRowCount : columns;
        engine::Transform& transform = row->GetTransform();
        transform.localScale = glm::vec3(s);
        transform.localPosition = glm::vec3(w * (static_cast<float>(column) + 0.5f - static_cast<float>(n) / 2.0f),
                                            y0 - r * static_cast<float>(gridRow), z);
    }
}
