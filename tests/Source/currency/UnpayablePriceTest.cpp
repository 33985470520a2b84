#include <gtest/gtest.h>

#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

// A damaged save can push a level so far beyond the table that its price no longer fits the decimal
// type; such a level is refused like any level the player cannot afford.
class UnpayablePriceTest : public testing::Test {
protected:
    UnpayablePriceTest()
    {
        GlobalDataStore::ds = DataStore();
        // The card-count maximum grows with this level, so the next card level is far out of range.
        ds().globalUpgrades.upgrades[UpgradeKey::IncreaseMaxCardsPerHand] = 1000000;
        hand().upgrades[UpgradeKey::NumCardsInHand] = 200000;
        ds().currencies[CurrencyType::Coins] = BigDecimal(BigInteger(1), 5000);
    }
    ~UnpayablePriceTest() override { GlobalDataStore::ds = DataStore(); }

    static DataStore& ds() { return GlobalDataStore::ds; }
    static DataStoreHand& hand() { return *ds().hands[0]; }
};

TEST_F(UnpayablePriceTest, LevelWhosePriceOverflowsIsRefusedAndChangesNothing)
{
    HandsManager& hands = HandsManager::Get();
    int changes = 0;
    const engine::EventToken token = hands.OnUpgradesChanged.Subscribe([&] { ++changes; });
    const BigDecimal coins = CurrencyManager::Get().GetValue(CurrencyType::Coins);

    EXPECT_THROW(hands.GetNewUpgradeCost(UpgradeKey::NumCardsInHand, hand(), 1), std::overflow_error);
    EXPECT_FALSE(hands.TryGetNewUpgradeCost(UpgradeKey::NumCardsInHand, hand(), 1));
    EXPECT_EQ(hands.GetMaxUpgradeCount(UpgradeKey::NumCardsInHand, hand(), coins, 10), 0);
    for (const bool asMuchAsPossible : {false, true})
        EXPECT_FALSE(hands.MaybeBuyUpgrade(UpgradeKey::NumCardsInHand, hand(), 1, asMuchAsPossible));
    EXPECT_NO_THROW(Upgrades::GetNumUpgradesAvailable(hand()));
    hands.OnUpgradesChanged.Unsubscribe(token);

    EXPECT_EQ(hand().GetUpgradeLevel(UpgradeKey::NumCardsInHand), 200000);
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), coins) << "no coins taken for nothing";
    EXPECT_EQ(changes, 0);
}

}  // namespace
