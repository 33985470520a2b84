/*
 * Checks the ascension formulas: chips earned for lifetime coins, coins needed for chips, the coin
 * multiplier chips give, and the starting money. The getters that take an argument are tested as
 * plain functions, while the ones without it read GlobalDataStore::ds. That store is global, so
 * the fixture replaces it with an empty one before and after each test, and a test sets only the
 * fields its getter needs.
 */
#include "Source/ui/goals/AscensionManager.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"

namespace {

class AscensionValueTest : public testing::Test {
protected:
    void SetUp() override { GlobalDataStore::ds = DataStore(); }
    void TearDown() override { GlobalDataStore::ds = DataStore(); }
};

TEST_F(AscensionValueTest, ChipsForLifetimeCoins) {
    struct Case {
        BigDecimal coins;
        int chips;
    };
    // The table fits chips = 30 * (coins / 1e9)^(1/10), rounded down. For 1e12 coins the root of
    // 1000 is about 1.995, which gives 59.86 and so 59 chips; 1e19 coins give exactly 300.
    const Case cases[] = {{0, 0},          {1, 3},           {BigDecimal(1e8), 23},  {BigDecimal(1e9), 30},
                          {BigDecimal(1e10), 37}, {BigDecimal(1e12), 59}, {BigDecimal(1e15), 119},
                          {BigDecimal(1e18), 238}, {BigDecimal(1e19), 300}};
    for (const Case& c : cases)
        EXPECT_EQ(AscensionManager::GetAscensionValue(c.coins), BigDecimal(c.chips)) << c.coins.ToString();
}

TEST_F(AscensionValueTest, OutsideTotalsNeverThrowOrGoNegative) {
    EXPECT_EQ(AscensionManager::GetAscensionValue(BigDecimal(-5)), BigDecimal(0));
    EXPECT_NO_THROW(AscensionManager::GetAscensionValue(BigDecimal(BigInteger(1), 400)));
    // 1e9 lifetime coins are worth 30 chips, and chips already earned are subtracted. With 45
    // earned the result stops at 0 instead of -15; with 10 earned it is 20.
    GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::Coins] = BigDecimal(1e9);
    GlobalDataStore::ds.chipsEarnedFromAscension = 45;
    EXPECT_EQ(AscensionManager::GetCurrentAscensionValue(), (CurrencyAndValue{CurrencyType::PokerChips, 0}));
    GlobalDataStore::ds.chipsEarnedFromAscension = 10;
    EXPECT_EQ(AscensionManager::GetCurrentAscensionValue(), (CurrencyAndValue{CurrencyType::PokerChips, 20}));
}

TEST_F(AscensionValueTest, CoinsForChipsInvertsTheCurve) {
    EXPECT_EQ(AscensionManager::GetRequiredMoneyForNumChips(30).value, BigDecimal(1e9));
    EXPECT_EQ(AscensionManager::GetRequiredMoneyForNumChips(60).value, BigDecimal(1.024e12));
    // Twice the chips cost 1024 times the coins: 240 is 30 doubled three times, so 1e9 * 2^30,
    // about 1.0737e18. The value is compared as a double with a tolerance because it is not a
    // round number.
    const double for240 = static_cast<double>(AscensionManager::GetRequiredMoneyForNumChips(240).value);
    EXPECT_NEAR(for240 / 1e18, 1.0737, 1e-4);
    EXPECT_EQ(AscensionManager::GetRequiredMoneyForNumChips(240).currencyType, CurrencyType::Coins);
}

TEST_F(AscensionValueTest, CoinMultiplierAndItsPercentText) {
    const BigDecimal multiplier = AscensionManager::GetAscensionCoinMultiplier(10);
    EXPECT_GT(multiplier, BigDecimal(2));
    EXPECT_LT(multiplier, BigDecimal(2.0001));
    GlobalDataStore::ds.totalCurrencyEarnings[CurrencyType::PokerChips] = 10;
    EXPECT_EQ(AscensionManager::GetCurrentAscensionCoinMultiplier(), multiplier);

    // The bonus as the ascension offer and the HUD show it.
    const std::pair<int, const char*> shown[] = {{0, "0%"}, {2, "20%"}, {5, "50%"}, {10, "100%"}, {240, "2.4k%"}};
    for (const auto& [chips, text] : shown)
        EXPECT_EQ(AscensionManager::AscensionCoinMultiplierToPercentBonusString(
                      AscensionManager::GetAscensionCoinMultiplier(chips)),
                  text)
            << chips << " chips";
}

TEST_F(AscensionValueTest, StartMoneyDoublesPerLevel) {
    struct Case {
        int level;
        BigDecimal coins;
    };
    // Levels 1 to 20 give 5e6 * 2^level, so level 2 gives 20000000. A negative level gives 0 like
    // level 0, and level 500 gives the same as level 20, where the doubling stops.
    const Case cases[] = {{0, 0}, {1, 10000000}, {2, 20000000}, {20, BigDecimal(5e6 * 1048576.0)}, {-3, 0}, {500, BigDecimal(5e6 * 1048576.0)}};
    for (const Case& c : cases)
        EXPECT_EQ(AscensionManager::GetStartMoney(c.level), (CurrencyAndValue{CurrencyType::Coins, c.coins})) << c.level;
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::StartWithMoney, 2);
    EXPECT_EQ(AscensionManager::GetStartMoney().value, BigDecimal(20000000));
}

}  // namespace
