#include <gtest/gtest.h>

#include "Source/CurrencyManager.h"
#include "Source/ExpeditionManager.h"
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

TEST_F(UnpayablePriceTest, NegativeCountsNeverPriceBelowTheFirstPurchase)
{
    // Counters below 0 only come from a damaged save; each must price as the first purchase does.
    DataStoreHand damaged;
    damaged.numDiscoverExpeditions = damaged.numDestroyExpeditions = damaged.numMergeExpeditions = -5;
    damaged.numUpgradeExpeditions = -5;
    const DataStoreHand fresh;
    for (const ExpeditionType type :
         {ExpeditionType::Explore, ExpeditionType::Destroy, ExpeditionType::Merge, ExpeditionType::Upgrade})
        EXPECT_EQ(ExpeditionManager::GetExpeditionCost(damaged, type), ExpeditionManager::GetExpeditionCost(fresh, type))
            << static_cast<int>(type);

    HandsManager& hands = HandsManager::Get();
    hand().upgrades[UpgradeKey::ClickBonus] = -5;
    const CurrencyAndValue fromNegative = hands.GetNewUpgradeCost(UpgradeKey::ClickBonus, hand(), 3);
    hand().upgrades[UpgradeKey::ClickBonus] = 0;
    EXPECT_EQ(fromNegative, hands.GetNewUpgradeCost(UpgradeKey::ClickBonus, hand(), 1));
    EXPECT_GT(fromNegative.value, BigDecimal(0));
}

TEST_F(UnpayablePriceTest, AnUpgradeExpeditionFromANegativeCountIsNotAGift)
{
    hand().numUpgradeExpeditions = -5;
    ds().currencies[CurrencyType::Runes] = BigDecimal(0);
    EXPECT_EQ(ExpeditionManager::MaybeBeginExpedition(hand(), ExpeditionType::Upgrade), ExpeditionBeginResult::FailedTooPoor);
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Runes), BigDecimal(0));

    // Nor may anything else subtract a negative amount.
    EXPECT_FALSE(CurrencyManager::Get().MaybeSubtractCurrency(BigDecimal(-9), CurrencyType::Runes));
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Runes), BigDecimal(0));
}

}  // namespace
