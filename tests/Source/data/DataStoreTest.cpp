/*
 * Fixes the starting values of a new store and the level arithmetic of the upgrade containers.
 * Default hands take their suit unlocks from the global live store, so the test for them changes
 * that store for one call and puts it back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Source/Card.h"
#include "Source/data/DataStore.h"
#include "Source/data/GlobalDataStore.h"

TEST(DataStore, NewStoreHasOneHandWithOnlyOneCardAndTheInitialDeck)
{
    const DataStore ds;
    ASSERT_EQ(ds.hands.size(), 1u);
    const DataStoreHand& hand = *ds.hands[0];
    EXPECT_EQ(hand.upgrades, (std::map<UpgradeKey, int>{{UpgradeKey::NumCardsInHand, 1}}));
    EXPECT_EQ(hand.deck, Card::DEFAULT_DECK());
    EXPECT_EQ(hand.expeditions.size(), 1u);
    EXPECT_EQ(hand.joker.jokerType, JokerType::None);
    EXPECT_FALSE(hand.joker.jokerData);
    EXPECT_TRUE(hand.canFlip);
    EXPECT_TRUE(hand.cards.empty());
    EXPECT_EQ(hand.dataStoreHandText.result, nullptr);

    // The lowest value, not zero, marks "never happened": it lies before any time the game clock
    // can show. For floating point types min() would be the smallest positive number instead.
    EXPECT_EQ(ds.lastFlipTime, std::numeric_limits<float>::lowest());
    EXPECT_EQ(ds.jokerShop.refreshStartTime, std::numeric_limits<double>::lowest());
    EXPECT_EQ(ds.jokerShop.status, JokerShopStatus::Uninitialized);
    EXPECT_EQ(ds.runes.runeCollectors, 0);
    EXPECT_EQ(ds.runes.currentMissionStartGameTime, std::numeric_limits<double>::lowest());
    // This is the lowest float held in a double, unlike the start times above, which use the
    // lowest double. The two differ, so they cannot be swapped in a comparison.
    EXPECT_EQ(hand.expeditions[0].expeditionStartGameTime, -3.4028234663852886e38);
    EXPECT_TRUE(ds.currencies.empty());
    EXPECT_EQ(ds.AscensionLevel, 0);
}

TEST(DataStore, DefaultHandsFollowTheLiveStoresAscensionUnlocks)
{
    const DataStore saved = GlobalDataStore::ds;
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockSuitBatons, 1);
    const auto hands = DataStore::GetDefaultHands();
    // Restored before the first assertion, because a failing ASSERT returns at once and would
    // leave the unlock behind for later tests.
    GlobalDataStore::ds = saved;

    // The expected deck comes from a separate container with the same unlock, so it does not
    // depend on the live store.
    DataStoreAscensionUpgrades batons;
    batons.AddUpgrade(UpgradeKey::UnlockSuitBatons, 1);
    const auto want = Card::GetInitialDeck(&batons);
    ASSERT_EQ(hands.size(), 1u);
    ASSERT_EQ(hands[0]->deck.size(), want.size());
    // Cards are compared through their pointers, by value, since the two decks come from separate
    // calls.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(*hands[0]->deck[i], *want[i]) << i;
    // Without this check the test would also pass if the unlock had no effect on either deck.
    EXPECT_NE(*hands[0]->deck[0], *Card::DEFAULT_DECK()[0]);  // the first default card is a club
}

// A key with no entry reads as level 0, and HasUpgrade asks for a level above 0, not for an entry.
// AddUpgrade adds its amount to the level, negative ones included: 0 + 2 - 1 = 1.
TEST(UpgradeContainers, LevelsAndTypes)
{
    DataStoreHand hand;
    DataStoreGlobalUpgrades global;
    DataStoreAscensionUpgrades ascension;
    DataStoreRuneUpgrades rune;
    EXPECT_EQ(hand.GetUpgradeType(), UpgradeType::Hand);
    EXPECT_EQ(global.GetUpgradeType(), UpgradeType::Global);
    EXPECT_EQ(ascension.GetUpgradeType(), UpgradeType::Ascension);
    EXPECT_EQ(rune.GetUpgradeType(), UpgradeType::Rune);

    EXPECT_EQ(global.GetUpgradeLevel(UpgradeKey::NumHands), 0);
    EXPECT_FALSE(global.HasUpgrade(UpgradeKey::NumHands));
    global.AddUpgrade(UpgradeKey::NumHands, 0);  // creates an entry at level 0, which is saved
    EXPECT_TRUE(global.upgrades.contains(UpgradeKey::NumHands));
    EXPECT_FALSE(global.HasUpgrade(UpgradeKey::NumHands));
    global.AddUpgrade(UpgradeKey::NumHands, 2);
    global.AddUpgrade(UpgradeKey::NumHands, -1);
    EXPECT_EQ(global.GetUpgradeLevel(UpgradeKey::NumHands), 1);
    EXPECT_TRUE(global.HasUpgrade(UpgradeKey::NumHands));
}
