#include "Source/views/upgrades/UpgradeRunPrices.h"

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;

TEST(UpgradeRunPrices, AgreesWithPricingEveryRunAndPricesEachLevelOnce)
{
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.hands.assign(2, nullptr);
    for (auto& hand : GlobalDataStore::ds.hands) hand = std::make_shared<DataStoreHand>();
    DataStoreHand& second = *GlobalDataStore::ds.hands[1];
    second.AddUpgrade(K::AutoBonus, 40);

    // Balances of whole runs, one unit short of them and between them, in a shuffled order, so the
    // scan both extends its known run and searches inside it.
    const Upgrade& row = Upgrades::Get(K::AutoBonus);
    std::vector<BigDecimal> balances{BigDecimal(0)};
    BigDecimal run(0);
    for (int level = 41; level <= 140; ++level) {
        run = run + row.cost(level, second);
        balances.push_back(run);
        balances.push_back(run - BigDecimal(1));
    }
    std::mt19937 random(7);
    std::shuffle(balances.begin(), balances.end(), random);

    UpgradeRunPrices prices;
    for (const BigDecimal& money : balances)
        for (const int left : {1, 57, 100}) {
            const int want = HandsManager::Get().GetMaxUpgradeCount(K::AutoBonus, second, money, left);
            EXPECT_EQ(prices.GetAffordableCount(K::AutoBonus, second, money, left), want) << money.ToString();
        }
    EXPECT_LE(prices.GetPricedCount(), 101);

    // A level bought, or another hand, starts a new run.
    second.AddUpgrade(K::AutoBonus, 1);
    EXPECT_EQ(prices.GetAffordableCount(K::AutoBonus, second, row.cost(42, second), 10), 1);
    DataStoreHand& first = *GlobalDataStore::ds.hands[0];
    EXPECT_EQ(prices.GetAffordableCount(K::AutoBonus, first, row.cost(1, first), 10), 1);
    EXPECT_EQ(prices.GetAffordableCount(K::AutoBonus, first, row.cost(1, first) - BigDecimal(1), 10), 0);
    GlobalDataStore::ds = DataStore();
}

}  // namespace
