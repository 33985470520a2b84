/*
 * Shows or hides the two buttons according to the owned upgrades and keeps the expedition button
 * bound to the first hand. Upgrade and data store events lead to UpdateVisibility, while Update
 * does the binding, on a timer or after CheckGlobalButton has set a flag. Hands are looked up in
 * the live store at each use, so a replaced store is picked up.
 */
#include "Source/GlobalActionsManager.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Source/DeckViewerController.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"

void GlobalActionsManager::OnEnable() {
    // The callbacks hold a Ref and test it, so one that runs after the component is gone does
    // nothing.
    const engine::Ref<GlobalActionsManager> self(this);
    const auto refresh = [self] {
        if (GlobalActionsManager* manager = self.Get()) manager->UpdateVisibility();
    };
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe(refresh);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    UpdateVisibility();
    sinceRefresh = 0;
}

void GlobalActionsManager::OnDisable() {
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    // Drops a pending request, which would otherwise fire on the first frame after the next
    // enable.
    refreshRequested = false;
}

void GlobalActionsManager::Update() {
    if (refreshRequested) {
        refreshRequested = false;
        UpdateGlobalButtons();
    }
    // Game time: no refresh while the game is paused.
    sinceRefresh += engine::Time::DeltaTime();
    if (sinceRefresh >= REFRESH_SECONDS) {
        // Subtracting keeps the remainder, so the rhythm does not drift: 1.02 leaves 0.02. A frame
        // of 3.5 seconds leaves 2.5, and the following frames catch up with one refresh each.
        sinceRefresh -= REFRESH_SECONDS;
        UpdateGlobalButtons();
    }
}

void GlobalActionsManager::CheckGlobalButton() {
    // Only a flag, so several requests before the next Update lead to one refresh.
    if (IsActiveAndEnabled()) refreshRequested = true;
}

void GlobalActionsManager::UpdateVisibility() {
    const DataStore& ds = GlobalDataStore::ds;
    const bool global = ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockGlobalExpeditions);
    const bool anyKind = ds.globalUpgrades.HasUpgrade(UpgradeKey::DiscoverExpeditionUnlock) ||
                         ds.globalUpgrades.HasUpgrade(UpgradeKey::DestroyExpeditionUnlock) ||
                         ds.globalUpgrades.HasUpgrade(UpgradeKey::MergeExpeditionUnlock) ||
                         ds.runeUpgrades.HasUpgrade(UpgradeKey::UpgradeExpeditionUnlock);
    if (ExpeditionButton* expedition = expeditionButton.Get()) expedition->GetGameObject()->SetActive(global && anyKind);
    MButton* deck = viewDeckButton.Get();
    if (!deck) return;
    deck->GetGameObject()->SetActive(global && ds.globalUpgrades.HasUpgrade(UpgradeKey::ViewDeckUnlock));
    // This method runs on every upgrade or store change; without clearing first, handlers would
    // pile up and one click would run them all.
    deck->onClick.Clear();
    deck->onClick.Subscribe([] {
        DeckViewerController* viewer = DeckViewerController::instance.Get();
        if (!viewer || GlobalDataStore::ds.hands.empty() || !GlobalDataStore::ds.hands[0]) return;
        viewer->Bind(GlobalDataStore::ds.hands[0]->deck, nullptr);
        viewer->GetGameObject()->SetActive(true);
    });
}

void GlobalActionsManager::UpdateGlobalButtons() {
    ExpeditionButton* expedition = expeditionButton.Get();
    if (!expedition || !expedition->GetGameObject()->IsActiveInHierarchy()) return;
    if (!GlobalDataStore::ds.hands.empty() && GlobalDataStore::ds.hands[0]) expedition->Bind(GlobalDataStore::ds.hands[0]);
}
