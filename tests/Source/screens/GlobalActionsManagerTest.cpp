/*
 * Checks when the expedition button and the deck button become visible as upgrades are gained. The
 * fixture wires a GlobalActionsManager to two child objects; each test changes the global
 * DataStore, raises its change event through Own, and reads the children's active flags. The store
 * is static, so the fixture replaces it with a fresh one before and after a test.
 */
#include "Source/GlobalActionsManager.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/data/GlobalDataStore.h"

namespace {

class GlobalActionsManagerTest : public ::testing::Test {
protected:
    GlobalActionsManagerTest() {
        GlobalDataStore::ds = DataStore();
        engine::GameObject* holder = engine::GameObject::Create("GlobalActions");
        // The holder stays inactive while the buttons are assigned, so the manager is activated
        // with both fields set.
        holder->SetActive(false);
        manager = holder->AddComponent<GlobalActionsManager>();
        expedition = holder->CreateChild("Expedition");
        manager->expeditionButton = expedition->AddComponent<ExpeditionButton>();
        deck = holder->CreateChild("Deck");
        manager->viewDeckButton = deck->AddComponent<MButton>();
        holder->SetActive(true);
    }
    ~GlobalActionsManagerTest() override { GlobalDataStore::ds = DataStore(); }

    void Own(BaseUpgradeContainer& store, UpgradeKey key) {
        store.AddUpgrade(key, 1);
        GlobalDataStore::OnDataStoreChanged.Invoke();
    }

    engine::Application app;
    GlobalActionsManager* manager = nullptr;
    engine::GameObject* expedition = nullptr;
    engine::GameObject* deck = nullptr;
};

TEST_F(GlobalActionsManagerTest, TheButtonsWaitForGlobalExpeditions) {
    DataStore& ds = GlobalDataStore::ds;
    Own(ds.globalUpgrades, UpgradeKey::ViewDeckUnlock);
    Own(ds.globalUpgrades, UpgradeKey::DestroyExpeditionUnlock);
    EXPECT_FALSE(expedition->IsActiveSelf());
    EXPECT_FALSE(deck->IsActiveSelf());
    // Both unlocks are already owned, so this last upgrade alone must turn the two buttons on.
    Own(ds.ascensionUpgrades, UpgradeKey::UnlockGlobalExpeditions);
    EXPECT_TRUE(expedition->IsActiveSelf());
    EXPECT_TRUE(deck->IsActiveSelf());
}

TEST_F(GlobalActionsManagerTest, TheRuneStoresUpgradeExpeditionAloneShowsTheExpeditionButton) {
    DataStore& ds = GlobalDataStore::ds;
    Own(ds.ascensionUpgrades, UpgradeKey::UnlockGlobalExpeditions);
    EXPECT_FALSE(expedition->IsActiveSelf());
    Own(ds.runeUpgrades, UpgradeKey::UpgradeExpeditionUnlock);
    EXPECT_TRUE(expedition->IsActiveSelf());
    EXPECT_FALSE(deck->IsActiveSelf());
}

}  // namespace
