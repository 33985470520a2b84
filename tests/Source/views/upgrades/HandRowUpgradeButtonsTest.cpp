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

TEST(HandRowUpgradeButtons, ShowOnlyWhatTheHandCanBuyAndGrowTheGroupWhenFewShow)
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
    const auto groupScale = [&] {
        return buttons->upgradeAndActions->GetTransform().localScale.x / HandRowUpgradeButtons::CANVAS_SCALE;
    };
    EXPECT_FLOAT_EQ(groupScale(), 1.5f) << "two buttons show";

    // The row's deck and expedition buttons count toward the group's size as well.
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::ViewDeckUnlock, 1);
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::DiscoverExpeditionUnlock, 1);
    HandsManager::Get().OnUpgradesChanged.Invoke();
    app.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(groupScale(), 1.0f) << "two upgrades, the deck and the expedition button show";

    // A hand at its card maximum hides that button.
    hand->AddUpgrade(K::NumCardsInHand, 5 - hand->GetUpgradeLevel(K::NumCardsInHand));
    HandsManager::Get().OnUpgradesChanged.Invoke();
    app.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(shown(K::NumCardsInHand));

    struct Case {
        int visible;
        float scale;
    };
    for (const Case c : {Case{0, 1.5f}, Case{2, 1.5f}, Case{3, 1.35f}, Case{4, 1.0f}, Case{6, 1.0f}})
        EXPECT_EQ(HandRowUpgradeButtons::GroupScale(c.visible), c.scale) << c.visible;
    GlobalDataStore::ds = DataStore();
}

}  // namespace
