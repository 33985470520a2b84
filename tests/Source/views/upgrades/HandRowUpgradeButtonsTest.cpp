/*
 * Checks which upgrade buttons a card hand's object shows as levels change. One hand is bound to a
 * row on the same object, and each later step changes a level, invokes OnUpgradesChanged and runs
 * a frame before reading the buttons' active state. A global unlock and the hand's own level are
 * both exercised, since either can switch a button.
 */
#include "Source/views/upgrades/HandRowUpgradeButtons.h"

#include <memory>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/CardHandController.h"

namespace {

using K = UpgradeKey;

TEST(HandRowUpgradeButtons, ShowOnlyWhatTheHandCanBuy)
{
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.hands.assign(1, std::make_shared<DataStoreHand>());
    const auto hand = GlobalDataStore::ds.hands.front();

    engine::GameObject* object = engine::GameObject::Create("Hand");
    auto* row = object->AddComponent<CardHandController>();
    auto* buttons = object->AddComponent<HandRowUpgradeButtons>();
    row->Bind(hand);
    app.RunFrame(1.0f / 60.0f);

    const auto shown = [&](K key) { return buttons->upgradeButtons.at(key)->GetGameObject()->IsActiveSelf(); };
    ASSERT_EQ(buttons->upgradeButtons.size(), 2u);
    EXPECT_TRUE(shown(K::NumCardsInHand));
    EXPECT_FALSE(shown(K::AutoBonus)) << "it waits on the global unlock";
    EXPECT_EQ(buttons->upgradeButtons.at(K::NumCardsInHand)->GetUpgradeContainer(), hand.get());

    // A purchase elsewhere shows the hand's newly buyable upgrade at the next frame.
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::AutoFlipUpgradeUnlock, 1);
    HandsManager::Get().OnUpgradesChanged.Invoke();
    app.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(shown(K::AutoBonus));

    // A hand at its card maximum hides that button.
    hand->AddUpgrade(K::NumCardsInHand, 5 - hand->GetUpgradeLevel(K::NumCardsInHand));
    // Adding the difference to 5 lands on level 5 exactly, whatever level a new hand starts at.
    HandsManager::Get().OnUpgradesChanged.Invoke();
    app.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(shown(K::NumCardsInHand));

    // The store is static and outlives this test, so the levels bought here must not reach the
    // next one.
    GlobalDataStore::ds = DataStore();
}

}  // namespace
