/*
 * Creates a fixed set of hidden rows once and afterwards only rebinds them to the live store.
 * Start binds the current state before subscribing the same step to three events, and OnDestroy
 * drops those subscriptions.
 */
#include "Source/game/HandRowList.h"

#include <algorithm>
#include <string>

#include "Engine/core/GameObject.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/JokerShopManager.h"

void HandRowList::Awake()
{
    for (int i = 0; i < MAX_ROWS; ++i) {
        engine::GameObject* row = GetGameObject()->CreateChild("Hand" + std::to_string(i));
        row->SetActive(false);
        handControllers.emplace_back(row->AddComponent<CardHandController>());
    }
}

void HandRowList::Start()
{
    Bind();
    // The callback holds a checked reference instead of a bare pointer, so it does nothing once
    // the list is gone.
    const engine::Ref<HandRowList> self(this);
    const auto rebind = [self] {
        if (HandRowList* live = self.Get()) live->Bind();
    };
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    upgradesChangedToken = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    shopStatusChangedToken = JokerShopManager::instance.OnShopStatusChanged.Subscribe(rebind);
}

void HandRowList::OnDestroy()
{
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChangedToken);
    JokerShopManager::instance.OnShopStatusChanged.Unsubscribe(shopStatusChangedToken);
}

void HandRowList::Bind()
{
    const auto& hands = GlobalDataStore::ds.hands;
    // Hands beyond the available rows are not shown: ten hands fill nine rows.
    const std::size_t count = std::min(hands.size(), handControllers.size());
    for (std::size_t i = 0; i < handControllers.size(); ++i) {
        CardHandController* row = handControllers[i].Get();
        if (!row) continue;
        const bool shown = i < count && hands[i];
        // Bound before activation, so a row does not become active with its previous hand.
        if (shown) row->Bind(hands[i]);
        row->GetGameObject()->SetActive(shown);
    }
}
